#pragma once
// A machine's engine: it idles, and revs up while the player works it. Any of `axes` off centre
// (the throttle, a boom's stick) is work; the engine rises towards the furthest of them over
// `revSeconds` and falls back the same way, fading the working clip in over the idle one as both
// climb in pitch. The working clip plays only while the engine is above idle.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace sw {

class AudioSource;

class EngineSound : public Behaviour {
    SW_TYPE(EngineSound, Behaviour)
public:
    Ref<AudioSource> idle;
    Ref<AudioSource> load;
    std::vector<std::string> axes;
    float idleVolume = 0.35f;
    float loadVolume = 0.45f;
    float revSeconds = 0.6f;   // idle to full work, and back

    // 0 at idle, 1 working as hard as it can.
    float revs() const { return revs_; }

    void onEnable() override;
    void onFrame(float dt) override;
    void onDisable() override;

private:
    void apply();
    float revs_ = 0;
};

} // namespace sw
