// The playback stage runs in scene order, whatever order its behaviours were enabled in.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/anim/playback_behaviour.h"

namespace sw::test {
namespace {

std::vector<std::string> advanced;

class Turntable : public PlaybackBehaviour {
    SW_TYPE(Turntable, PlaybackBehaviour)
public:
    void advance(float) override { advanced.push_back(object().name); }
};
SW_REGISTER(Turntable) {}

class PlaybackOrder : public AnimTest {};

TEST_F(PlaybackOrder, FollowsTheSceneNotTheOrderOfEnabling) {
    Object& first = world().create("First");
    Object& second = first.addChild("Second");
    Object& third = world().create("Third");
    third.addComponent<Turntable>();
    second.addComponent<Turntable>();
    first.addComponent<Turntable>();
    advanced.clear();
    runFrames(1);
    EXPECT_EQ(advanced, (std::vector<std::string>{"First", "Second", "Third"}));

    // Moving an object moves its place in the stage; one disabled and enabled again keeps its place.
    third.setSiblingIndex(0);
    first.getComponent<Turntable>()->setEnabled(false);
    first.getComponent<Turntable>()->setEnabled(true);
    advanced.clear();
    runFrames(1);
    EXPECT_EQ(advanced, (std::vector<std::string>{"Third", "First", "Second"}));
}

} // namespace
} // namespace sw::test
