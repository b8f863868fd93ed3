// The first level's starter: what it hides and shows when the level comes up, and the hand-over
// to the cut-scene ten seconds later.
#include <gtest/gtest.h>

#include "flow/counter.h"
#include "missions/start_mission1.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Builds the level inactive with its parts wired; the test activates it when it wants the start to
// run.
class FirstLevelStart : public EngineTest {
protected:
    FirstLevelStart() {
        Scene& scene = world().scene();
        Object& level = scene.createRoot("Level1");
        level.setActive(false);
        starter = &level.addComponent<StartMission1>();
        // Makes a root object in a chosen state. Buttons begin shown and the fades hidden, so
        // their change proves the start ran; Movie and SKip begin hidden and must stay so until
        // the hand-over.
        auto part = [&](const char* name, bool shown) {
            Object& o = scene.createRoot(name);
            o.setActive(shown);
            return &o;
        };
        starter->Fade = part("Fade", false);
        starter->FadeOut = part("FadeOut", false);
        starter->BtnMission = part("BtnMission", true);
        starter->morefun = part("morefun", true);
        starter->pause = part("pause", true);
        starter->Movie = part("Movie", false);
        starter->SKip = part("SKip", false);
        starter->pnmission = part("pnmission", true);
    }
    // Needs an existing name, as the result of find is used without a check. It asks for the
    // object's own flag, not its parents'.
    bool shown(const char* name) { return world().find(name)->activeSelf(); }

    StartMission1* starter = nullptr;
};

TEST_F(FirstLevelStart, HidesThePlayersButtonsBehindTheOpeningFadeThenBringsUpTheCutScene) {
    // A value other than zero shows both that waiting leaves it alone and that the start resets
    // it.
    Counter::Count = 5;
    runFor(1);
    EXPECT_EQ(Counter::Count, 5) << "nothing happens before the level is activated";
    world().find("Level1")->setActive(true);
    runFrames(2);
    EXPECT_EQ(Counter::Count, 0);
    for (const char* hidden : {"BtnMission", "morefun", "pause", "pnmission", "Movie", "SKip"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("Fade"));
    EXPECT_TRUE(shown("FadeOut"));

    // With the next wait this brackets the ten seconds: the cut-scene must be absent after 9.9 s
    // and present 0.2 s later.
    runFor(9.9);
    EXPECT_FALSE(shown("Movie")) << "the fade lasts ten seconds";
    runFor(0.2);
    EXPECT_TRUE(shown("Movie"));
    EXPECT_TRUE(shown("SKip"));
    EXPECT_FALSE(shown("FadeOut"));
    EXPECT_TRUE(shown("Fade")) << "the cut-scene keeps its fade";
    // The pause button stays away during the cut-scene too; the hand-over does not bring back what
    // the start hid.
    EXPECT_FALSE(shown("pause"));
}

} // namespace
} // namespace sw::test
