#pragma once
// What every drag handle of the tray games does: the picture follows the finger (or the mouse)
// and, unless a drop target keeps the piece, slides back home when let go. While it is being
// dragged or slides home the picture takes no hits, so that the drop target under the finger
// receives the drop and the piece can't be picked up again on its way home.
//
// The picture is Sprite entry 0 (with a UI image, anchored at its parent's centre so that its
// local position and its anchored position are the same point); the handle itself is the object
// the drag begins on, found from the picture upwards. Each pointer drags its own piece: the event
// system keeps one drag per finger, and a handle only ever moves its own picture.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"

namespace sw {

class Image;
class Object;

class DragHandle : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
    SW_TYPE(DragHandle, Behaviour)
public:
    static constexpr float kSlideHomeSeconds = 0.5f;

    std::vector<Ref<Object>> Sprite;
    // Home: the picture's local position on the first frame.
    glm::vec3 pos1{0.0f};
    // Set, a drag end leaves the piece where it is.
    bool rightplace = false;

    void onFirstFrame() override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

protected:
    DragHandle() = default;
    DragHandle(const DragHandle&) = default;

    // Every move of the drag, after the picture has followed.
    virtual void whileDragging() {}
    // The picture is home again and can be picked up.
    virtual void arrivedHome() {}

private:
    Object& picture() const;
    Image& pictureImage() const;
    void followPointer(const PointerEvent& e) const;
};

} // namespace sw
