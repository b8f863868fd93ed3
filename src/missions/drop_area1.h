#pragma once
// The crane mission's drop area: a load carried in on the hook is let go and set down on the
// area, where it stays. The first delivery grows the roof, hides this area and opens the second one; the
// delivery that makes two grows the roof to its full width, moves the closing objects into
// place, switches to the closing camera and completes the level five seconds later.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace sw {

class Object;
class AttachOnCollision_QR2;

class DropArea1 : public Behaviour {
    SW_TYPE(DropArea1, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;
    void complete();

    Ref<AttachOnCollision_QR2> rope;
    std::string otherTag = "Picked";
    Ref<Object> DropPoint2;
    std::vector<Ref<Object>> Places;
    std::vector<Ref<Object>> Obj;
    Ref<Object> camrig;
    Ref<Object> cam;
    Ref<Object> roof;
    Ref<Object> Characters;
    Ref<Object> Arrow;
    Ref<Object> Arrow2;

private:
    void move();
};

} // namespace sw
