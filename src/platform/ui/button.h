#pragma once
// A button: a click on it runs the calls bound in the scene file (onClick), then the listeners
// that code added. Its graphic is tinted by its state: normal, pressed while a pointer holds it,
// disabled while it is not interactable; a button that is not interactable takes no press and no
// click, though it still stops the hit from reaching what lies below.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/method_binding.h"
#include "platform/input/pointer_event.h"
#include "platform/ui/click_listeners.h"
#include "platform/ui/graphic.h"

namespace sw {

class Button : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
    SW_TYPE(Button, Behaviour)
public:
    bool interactable = true;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic;           // may be empty: the graphic on the button's own object
    std::vector<MethodBinding> onClick;   // from the scene file

    ListenerId addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    bool removeListener(ListenerId id) { return listeners_.remove(id); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // The graphic it tints, and the tint for its state now.
    Graphic* graphic() const;
    Color tint() const;
    bool pressed() const { return !pressedBy_.empty(); }
    // What a tap on it does (nothing while it is not interactable): a key bound to it calls this.
    void click();

    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;

private:
    ClickListeners listeners_;
    std::vector<int> pressedBy_;   // pointers holding it down
};

} // namespace sw
