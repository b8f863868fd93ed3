#pragma once
// A headless engine with a tween system in its frame.
#include "platform/tween/tweens.h"
#include "support/engine_fixture.h"

namespace sw::test {

class TweenTest : public EngineTest {
protected:
    TweenTest() { engine.addSubsystem(tweens); }
    ~TweenTest() override { engine.removeSubsystem(tweens); }

    TweenSystem tweens;
};

} // namespace sw::test
