#pragma once
// Pointer events and the handler interfaces that receive them. A behaviour takes part by also
// deriving from the handlers it wants; the UI event system finds them on the objects under the
// pointer. Only running behaviours (enabled, on an active object) receive events.
#include <glm/vec2.hpp>

#include "platform/core/handle.h"

namespace sw {

class Object;

struct PointerEvent {
    int pointer = 0;                 // 0 is the mouse, fingers count from 1
    glm::vec2 position{0.0f};        // screen pixels, origin bottom-left, y up
    glm::vec2 delta{0.0f};           // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};   // where the press began
    Ref<Object> hit;                 // the top-most raycast target under the pointer, if any
    Ref<Object> pressed;             // the object that received the press, if any
    Ref<Object> dragged;             // the object being dragged, if a drag began
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};

// Every move of a held press, from the first pixel, to the object that received the press (the
// drag events below wait for the drag threshold).
class PointerMoveHandler {
public:
    virtual ~PointerMoveHandler() = default;
    virtual void onPointerMove(const PointerEvent& e) = 0;
};

// The release of a press, to the object that received it, wherever the pointer is then.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& e) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& e) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& e) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(const PointerEvent& e) = 0;
};

} // namespace sw
