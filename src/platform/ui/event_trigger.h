#pragma once
// Pointer events bound to calls in the scene file, for behaviours that only expose methods
// ("OnPointerDown", "OnPointerUp") instead of implementing the handlers. It takes no drags, so a
// press on it still ends in a click however far the pointer moves.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/method_binding.h"
#include "platform/input/pointer_event.h"

namespace sw {

class EventTrigger : public Behaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
    SW_TYPE(EventTrigger, Behaviour)
public:
    std::vector<MethodBinding> pointerDown;
    std::vector<MethodBinding> pointerUp;
    std::vector<MethodBinding> pointerClick;
    std::vector<MethodBinding> pointerEnter;
    std::vector<MethodBinding> pointerExit;

    void onPointerDown(const PointerEvent&) override { run(pointerDown); }
    void onPointerUp(const PointerEvent&) override { run(pointerUp); }
    void onPointerClick(const PointerEvent&) override { run(pointerClick); }
    void onPointerEnter(const PointerEvent&) override { run(pointerEnter); }
    void onPointerExit(const PointerEvent&) override { run(pointerExit); }

private:
    static void run(std::vector<MethodBinding> calls);
};

} // namespace sw
