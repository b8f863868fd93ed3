#pragma once
// The road level's starter: behind the screen fade the opening scene pours the new road's
// material, then the roller, its controls and its follow camera are handed to the player
// (23 s after the level comes up) and the mission button follows 4 s later.
#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class Object;
class ParticleSystem;

class StartMission5 : public Behaviour {
    SW_TYPE(StartMission5, Behaviour)
public:
    void onFirstFrame() override;

    Ref<Object> btnmission;
    Ref<Object> Fade;
    Ref<Object> FadeIn;
    Ref<Object> FadeOut;
    Ref<Object> MovieObj;
    Ref<Object> Fill;
    Ref<Object> Rig;
    Ref<Object> Roller;
    Ref<Object> OldRoad;
    Ref<Object> oldtruck;
    Ref<Object> Controls;
    Ref<Object> Material;
    Ref<ParticleSystem> MixtureParticle;

private:
    Task Movie();
};

} // namespace sw
