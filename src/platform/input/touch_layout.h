#pragma once
// How the player wants the on-screen controls laid out: mirrored left to right (a left-handed
// player's thumbs) and bigger or smaller. Every touch control takes part while it runs, so the
// controls of any machine follow the layout without a word in its scene file. Placing needs
// rectangles, which the UI layer owns: it hands in the placer, and the controls call it when
// they come alive and whenever the layout changes.
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace sw {

class Behaviour;

// What a control has been given so far, kept by the control.
struct TouchPlacement {
    bool mirrored = false;               // its rectangle is mirrored now
    std::optional<glm::vec3> baseScale;  // its own scale before the layout's size was applied
};

class TouchLayout {
public:
    static constexpr float kSmallest = 0.5f;
    static constexpr float kLargest = 2.0f;

    static TouchLayout& get();

    bool mirrored() const { return mirrored_; }
    float scale() const { return scale_; }
    // Re-places every running control at once; the scale is kept within kSmallest..kLargest.
    void set(bool mirrored, float scale);

    using Placer = std::function<void(Behaviour& control, TouchPlacement& placement)>;
    void setPlacer(Placer placer) { placer_ = std::move(placer); }

    // A control's onEnable and onDisable.
    void join(Behaviour& control, TouchPlacement& placement);
    void leave(Behaviour& control);

private:
    void place(Behaviour& control, TouchPlacement& placement) {
        if (placer_) placer_(control, placement);
    }

    struct Member {
        Behaviour* control;
        TouchPlacement* placement;
    };
    bool mirrored_ = false;
    float scale_ = 1;
    Placer placer_;
    std::vector<Member> running_;
};

} // namespace sw
