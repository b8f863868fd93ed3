#pragma once
// A headless engine with animation in its frame and the test asset folders, and a crane to
// animate: Crane (the animated object, with a CraneRig that records the calls clips make) over
// Arm over Hook.
#include <string>
#include <vector>

#include "platform/anim/animation_assets.h"
#include "platform/anim/animation_system.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {

class CraneRig : public Behaviour {
    SW_TYPE(CraneRig, Behaviour)
public:
    std::vector<std::string> calls;
    float glow = 0;
    void idleTurn() { calls.push_back("idleTurn"); }
    void hookHalfway() { calls.push_back("hookHalfway"); }
    void hookUp(int step) { calls.push_back("hookUp " + std::to_string(step)); }
};

class AnimTest : public EngineTest {
protected:
    AnimTest() {
        AnimationAssets::get().setRoot(SW_ANIM_TEST_DATA);
        engine.addSubsystem(animation);
    }
    ~AnimTest() override { engine.removeSubsystem(animation); }

    AnimationSystem animation;
    Object& crane = world().create("Crane");
    CraneRig& rig = crane.addComponent<CraneRig>();
    Object& arm = crane.addChild("Arm");
    Object& hook = arm.addChild("Hook");
};

} // namespace sw::test
