#pragma once
// What every drag handle of the tray games does: the picture follows the finger (or the mouse)
// and, unless a drop target keeps the piece, slides back home when let go. While it is being
// dragged or slides home the picture takes no hits, so that the drop target under the finger
// receives the drop and the piece can't be picked up again on its way home.
//
// The picture is Sprite entry 0 (with a UI image, anchored at its parent's centre so that its
// local position and its anchored position are the same point); the handle itself is the object
// the drag begins on, found from the picture upwards. Each pointer drags its own piece: the event
// system keeps one drag per finger, and a handle follows only the finger that picked it up first,
// so that two fingers on one piece neither tear it between them nor lay it twice.
#include <optional>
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
    // Put away in the middle of a drag (the pause panel hides the tray), the drag end never comes:
    // the piece goes home at once instead of staying stuck where the finger was.
    void onDisable() override;

    // Whether this pointer is carrying the piece now.
    bool draggedBy(int pointer) const { return draggedBy_ && *draggedBy_ == pointer; }
    // A drop target took the piece: hidden by it, the piece stays where it was dropped.
    void markTaken() { taken_ = true; }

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
    void home();

    std::optional<int> draggedBy_;
    bool taken_ = false;
};

} // namespace sw
