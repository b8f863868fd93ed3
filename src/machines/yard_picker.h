#pragma once
// The free-play yard: one machine at a time is the player's. Picking a machine (its picture, or
// next and previous) shows its controls, hides the others' (so their keys rest), runs only the
// picked machine's own behaviours (its body and colliders stay solid), and brings the camera
// round to it. The cutter and the excavator read the same axes, so only one of them may run.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"

namespace sw {

class YardPicker : public Behaviour {
    SW_TYPE(YardPicker, Behaviour)
public:
    std::vector<Ref<Object>> machines;   // the objects that carry each machine's behaviours
    std::vector<Ref<Object>> controls;   // each machine's Controls, in the same order
    std::vector<Ref<Object>> pictures;   // each machine's picture; the picked one stands out
    Ref<Transform> camera;
    glm::vec3 cameraOffset{9, 7, -11};   // where the camera stands from the picked machine
    std::vector<glm::vec3> views;        // a machine's own offset, where it needs another view
    float lookHeight = 1.5f;             // the camera looks this far above the machine's foot
    float cameraFollow = 3;              // how quickly the camera catches up, per second
    int picked = 0;

    void onFirstFrame() override;
    void onAfterFrame() override;

    void btnNext();
    void btnPrevious();
    void btnPick(int index);
    void btnMenu();

private:
    void show(int index);
    void aimCamera(float blend);
};

// Where a machine is parked in the yard: tapping the machine (any of its solid parts) picks it.
class YardBay : public Behaviour, public PointerClickHandler {
    SW_TYPE(YardBay, Behaviour)
public:
    Ref<YardPicker> picker;
    int index = 0;   // the machine's place in the picker's list

    void onPointerClick(const PointerEvent& e) override;
};

} // namespace sw
