#pragma once
// Keeps the in-play buttons (help, more fun, pause), the machines' on-screen controls and the
// levels' on-screen guidance arrows out of a cut-scene, a closing movie and the level-complete
// panel: while any of `CoveredBy` is showing they fade out and let taps (and their keys) through.
// Whether each is shown or hidden is still the missions' business; this only keeps a shown one
// from being seen while it would stand over a scene or a panel. Each listed object gets a canvas
// group of its own for this.
#include <vector>

#include "platform/core/component.h"

namespace sw {

class Object;

class InPlayButtons : public Behaviour {
    SW_TYPE(InPlayButtons, Behaviour)
public:
    void onFirstFrame() override;
    // After the frame's missions have shown or hidden their scenes, before the screen is drawn.
    void onAfterFrame() override;

    std::vector<Ref<Object>> Buttons;
    std::vector<Ref<Object>> CoveredBy;

    bool covered() const;
};

} // namespace sw
