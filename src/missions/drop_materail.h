#pragma once
// The finale's red box: when the bulldozer's blade (tag "Hand") reaches it, the bulldozer is
// taken over by script. It is held still and set on the unloading spot, its animation starts
// ("First"), the scripted camera takes over from the player's, and 4 s later it drives on to
// x = 106 while its animation goes on to the tipping ("Down") a second after. Every visit of the
// blade plays the whole move again.
#include "platform/core/component.h"

namespace sw {

class Animator;
class Object;

class DropMaterail : public Behaviour {
    SW_TYPE(DropMaterail, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;
    void Move();
    void Move2();

    Ref<Object> position;
    Ref<Object> Buldozer;
    Ref<Object> Rig;
    Ref<Object> Cam;
    Ref<Animator> bul;
};

} // namespace sw
