#pragma once
// Behaviours that log the pointer events they receive ("Piece begin drag"), one class per group of
// handlers, since taking drags changes what a press does.
#include "platform/core/component.h"
#include "platform/input/pointer_event.h"

namespace sw::test {

class PressLog : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
    SW_TYPE(PressLog, Behaviour)
public:
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
};

// A drag handle that follows the pointer and goes home at its drag end, as the game's pieces do.
class DragLog : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
    SW_TYPE(DragLog, Behaviour)
public:
    glm::vec3 home{0.0f};
    void onFirstFrame() override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
};

// A drop target; with takesPiece it hides the dragged object, as a target that accepts it does.
class DropLog : public Behaviour, public DropHandler {
    SW_TYPE(DropLog, Behaviour)
public:
    bool takesPiece = false;
    void onDrop(const PointerEvent& e) override;
};

} // namespace sw::test
