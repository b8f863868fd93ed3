// Reading through an empty reference stops the program with the reason, in every build, instead
// of reading through a null pointer.
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

using EmptyReference = EngineTest;

TEST_F(EmptyReference, StopsWithTheReasonWhetherNeverSetOrDestroyed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Ref<Object> never;
    EXPECT_DEATH((void)never->name, "a behaviour used a reference to a destroyed or missing target");
    Object& gone = world().create("Gone");
    const Ref<Object> destroyed = &gone;
    world().destroy(gone);
    runFrames(1);
    EXPECT_DEATH((void)destroyed->name, "a behaviour used a reference to a destroyed or missing target");
}

} // namespace
} // namespace sw::test
