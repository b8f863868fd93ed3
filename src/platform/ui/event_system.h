#pragma once
// Turns pointer input into UI events, for every pointer on its own (the mouse and each finger),
// so that a finger on a joystick and another on a button work together.
//
// A press goes to the top-most thing under the pointer: an overlay that takes it, else the
// top-most raycast target of the canvases, else the scene object the world hit test finds. From
// the hit object upwards, the first object with a handler of each kind receives that kind: the
// press (and every move of it, and its release), the click, and the drag. A drag begins once the
// pointer has moved kDragThreshold pixels from the press, and a press that became a drag gives no
// click. On release: the release, the click (when the pointer is over the object that would take
// the click at the press, and no drag began), then the drop to the drop handler under the pointer
// and last the drag end to the dragged object, unless the drop hid it. Enter and exit follow the
// objects under the pointer (the mouse always; a finger while it touches).
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/handle.h"
#include "platform/input/input_event.h"
#include "platform/input/pointer_event.h"
#include "platform/ui/hit_test_hooks.h"

namespace sw {

class Object;

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;   // pixels

    // Overlays added later lie above earlier ones. They must be removed before they go.
    void addOverlay(OverlayHitTest& overlay);
    void removeOverlay(OverlayHitTest& overlay);
    void addWorldHitTest(WorldHitTest& test);
    void removeWorldHitTest(WorldHitTest& test);

    void handle(const PointerInput& input);

    // What a press at this point would hit in the game (overlays aside).
    Object* raycast(glm::vec2 screenPoint) const;
    bool pressed(int pointer) const;
    bool dragging(int pointer) const;

private:
    struct Pointer {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        glm::vec2 delta{0.0f};
        bool down = false;
        bool overlayPress = false;           // an overlay took this press
        OverlayHitTest* overlay = nullptr;   // the overlay, while it is there
        Ref<Object> pressTarget;
        Ref<Object> clickTarget;
        Ref<Object> dragTarget;
        bool eligibleForClick = false;
        bool dragging = false;
        std::vector<Ref<Object>> hovered;   // the object under the pointer and its parents
    };

    void press(Pointer& p, glm::vec2 at);
    void move(Pointer& p, glm::vec2 to);
    void release(Pointer& p, bool cancelled);
    void hover(Pointer& p, Object* hit);
    OverlayHitTest* overlayAt(glm::vec2 point) const;
    PointerEvent event(const Pointer& p, Object* hit) const;

    std::map<int, Pointer> pointers_;
    std::vector<OverlayHitTest*> overlays_;
    std::vector<WorldHitTest*> worldHitTests_;
};

} // namespace sw
