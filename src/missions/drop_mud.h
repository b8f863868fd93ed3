#pragma once
// Lets go of the machine's mud lumps one at a time, each time it is called (by a control or a
// clip event): the next lump still held falls free, and its collider comes on a second later so
// that it does not catch on the machine as it leaves.
#include "platform/core/component.h"

namespace sw {

class Object;

class DropMud : public Behaviour {
    SW_TYPE(DropMud, Behaviour)
public:
    void Drop();
    // A second after its release, each lump's collider comes on.
    void Do();
    void Do2();
    void Do3();

    Ref<Object> Mud1;
    Ref<Object> Mud2;
    Ref<Object> Mud3;

private:
    static void enableCollider(Object& lump);
};

} // namespace sw
