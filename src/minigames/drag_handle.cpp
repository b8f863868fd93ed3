/*
 * Lets one pointer at a time drag a picture, which slides home on release unless `rightplace` is
 * set. draggedBy_ holds the owning pointer from onBeginDrag() until onEndDrag() or onDisable(),
 * and meanwhile other pointers are ignored. The picture's raycastTarget goes off as the drag
 * begins and home() turns it on again, then calls arrivedHome().
 */
#include "minigames/drag_handle.h"

#include <cassert>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace sw {

SW_REGISTER(DragHandle) {
    type.field("Sprite", &DragHandle::Sprite).field("pos1", &DragHandle::pos1).field("rightplace", &DragHandle::rightplace);
}

Object& DragHandle::picture() const {
    assert(!Sprite.empty() && Sprite[0] && "a drag handle moves Sprite entry 0");
    return *Sprite[0];
}

Image& DragHandle::pictureImage() const {
    Image* image = picture().getComponent<Image>();
    assert(image && "the picture of a drag handle carries a UI image");
    return *image;
}

void DragHandle::onFirstFrame() {
    rightplace = false;
    pos1 = picture().transform().localPosition();
}

void DragHandle::followPointer(const PointerEvent& e) const {
    picture().transform().setPosition(glm::vec3(e.position.x, e.position.y, 0.0f));
}

void DragHandle::onBeginDrag(const PointerEvent& e) {
    if (draggedBy_) return;
    draggedBy_ = e.pointer;
    followPointer(e);
    // Off during the drag, so pointer rays can reach what lies under the picture.
    pictureImage().raycastTarget = false;
}

void DragHandle::onDrag(const PointerEvent& e) {
    if (!draggedBy(e.pointer)) return;
    followPointer(e);
    whileDragging();
}

void DragHandle::onEndDrag(const PointerEvent& e) {
    if (!draggedBy(e.pointer)) return;
    draggedBy_.reset();
    taken_ = false;
    if (rightplace) return;
    RectTransform* rect = picture().getComponent<RectTransform>();
    assert(rect && "the picture of a drag handle is a UI element");
    tween::value(Ref<RectTransform>(rect), [](RectTransform& r) { return r.anchoredPositionNow(); },
                 [](RectTransform& r, glm::vec2 v) { r.setAnchoredPosition(v); }, glm::vec2(pos1), kSlideHomeSeconds)
        .ease(Ease::Linear)
        .onComplete([self = Ref<DragHandle>(this)] {
            // The handle may be gone when the slide ends, so the Ref is checked before use.
            if (DragHandle* handle = self.get()) handle->home();
        });
}

void DragHandle::home() {
    pictureImage().raycastTarget = true;
    arrivedHome();
}

void DragHandle::onDisable() {
    // Worked out before the resets below, which would lose the answer.
    const bool carried = draggedBy_ && !taken_;
    draggedBy_.reset();
    taken_ = false;
    if (!carried) return;
    // Set at once, with no slide, so home() can follow directly.
    picture().getComponent<RectTransform>()->setAnchoredPosition(glm::vec2(pos1));
    home();
}

} // namespace sw
