#pragma once
// The crane hook's grip: a load with the right tag that enters the hook's trigger hangs on the
// hook (its rigid body taken off, its tag changed so that the drop areas know it) until the drop
// button or a drop area lets it go again. One load hangs at a time across every crane hook.
#include <string>

#include "platform/core/component.h"

namespace sw {

class Object;

class AttachOnCollision_QR2 : public Behaviour {
    SW_TYPE(AttachOnCollision_QR2, Behaviour)
public:
    // True while any crane hook holds a load.
    static inline bool Picked = false;

    void onFirstFrame() override;
    void onTriggerEntry(Collider& other) override;

    // Lets go of the held load, if there is one.
    void Detach();
    // The released load may be picked up again (or, without oldtag, never again), unless a drop
    // area has given it a tag of its own meanwhile.
    void EnableBoxCollider();

    Ref<Object> btnDrop;
    Ref<Object> parent;
    Ref<Object> ropend;
    Ref<Object> arrow;
    Ref<Object> drop;
    std::string tagToAttach;
    std::string newtag;
    bool oldtag = true;
    bool add_rigidbody = true;
    bool addnew_rigidboy = false;
    bool newparent = false;
    bool disbale_colliders = false;
    bool change_layer = true;
    Ref<Object> picked;
    Ref<Object> lastobject;
    Ref<Object> Arrow;
    Ref<Object> Arrow2;
    float mass = 100;

    bool hadRigidBody() const { return rigidbody; }

private:
    void giveBackRigidBody(Object& load);
    void setRopeEndMass(float m);

    bool rigidbody = false;
    float ropemass = 0;
};

} // namespace sw
