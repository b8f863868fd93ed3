// The starters of the hands-on levels: the step counter back at 0, the opening objects, and the
// briefing's button wired to bring out the level's game.
#include <gtest/gtest.h>

#include <vector>

#include "flow/counter.h"
#include "platform/core/object.h"
#include "support/level_fixture.h"

namespace sw::test {
namespace {

struct StarterCase {
    const char* name;
    const char* starter;                 // the component, in flow form
    std::vector<const char*> shownFirst;  // shown on the first frame
    std::vector<const char*> hiddenFirst; // hidden on the first frame
    std::vector<const char*> byButton;    // shown by the briefing's button
    const char* firstLog;                 // the log line of the first frame, if any
};

std::string sceneFor(const StarterCase& c) {
    return std::string(R"(
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: btnGo
        components:
          - {class: RectTransform, sizeDelta: [200, 100]}
          - class: Image
          - class: Button
  - name: Level
    components:
      - )") + c.starter + R"(
    children:
      - {name: Overlay, active: false}
      - {name: Hint, active: false}
      - {name: FirstPlace, active: false}
      - name: Touch
)";
}

class HandsOnStarters : public LevelTest, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(HandsOnStarters, ResetTheCountShowTheOpeningAndWireTheBriefingsButton) {
    const StarterCase& c = GetParam();
    Counter::Count = 5;
    load(sceneFor(c), 6, 6);
    EXPECT_EQ(Counter::Count, 0);
    for (const char* name : c.shownFirst) EXPECT_TRUE(at(std::string("/Level/") + name).activeSelf()) << name;
    for (const char* name : c.hiddenFirst) EXPECT_FALSE(at(std::string("/Level/") + name).activeSelf()) << name;
    if (*c.firstLog) {
        EXPECT_EQ(logLines().back(), c.firstLog);
    }
    for (const char* name : c.byButton) EXPECT_FALSE(at(std::string("/Level/") + name).activeSelf()) << name;
    const glm::vec2 button = centreOf("/Canvas/btnGo");
    down(button, 1);
    up(button, 1);
    for (const char* name : c.byButton) EXPECT_TRUE(at(std::string("/Level/") + name).activeSelf()) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Levels6To8, HandsOnStarters,
    ::testing::Values(
        StarterCase{"Bricks", "{class: StartMission6, BricksCnavas: Overlay, Tutorail: Hint, Drop: FirstPlace, btnmission: /Canvas/btnGo}",
                    {"Overlay"}, {"Hint", "FirstPlace"}, {"FirstPlace", "Hint"}, ""},
        StarterCase{"Pipes", "{class: StartMission7, btnmission: /Canvas/btnGo, Pipes: Overlay}", {}, {"Overlay"}, {"Overlay"}, "0"},
        StarterCase{"Paint", "{class: StartMission8, btnmis: /Canvas/btnGo, Touch: Touch, paint: Overlay}", {}, {"Touch", "Overlay"},
                    {"Overlay"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sw::test
