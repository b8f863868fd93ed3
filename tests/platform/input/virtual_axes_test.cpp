// Several sources on one axis add up and clamp; a source that lets go leaves the others.
#include <gtest/gtest.h>

#include "platform/input/virtual_axes.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class VirtualAxesTest : public EngineTest {};

TEST_F(VirtualAxesTest, SourcesAddUpAndClamp) {
    VirtualAxes& axes = VirtualAxes::get();
    EXPECT_EQ(axes.value("MCLR"), 0.0f) << "an axis nothing wrote reads 0";
    axes.set("MCLR", "joystick", 0.5f);
    axes.set("MCLR", "keys", 1.0f);
    EXPECT_EQ(axes.value("MCLR"), 1.0f);
    axes.set("MCLR", "keys", -1.0f);
    EXPECT_EQ(axes.value("MCLR"), -0.5f);
    axes.set("MCLR", "scenario", -3.0f);
    EXPECT_EQ(axes.value("MCLR"), -1.0f) << "one source alone is clamped too";
    axes.clearSource("scenario");
    axes.clearSource("keys");
    EXPECT_EQ(axes.value("MCLR"), 0.5f);
}

} // namespace
} // namespace sw::test
