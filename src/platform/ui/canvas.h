#pragma once
// A screen-space canvas: the root of a UI tree, drawn over the 3D view. Canvases draw (and take
// hits) in the order of their sort order, then of the scene; a disabled canvas does neither.
// Canvases on the top layer come after all others whatever their sort orders, so that no raise
// of a sort order can bring another canvas over them.
//
// A canvas is laid out for a reference resolution and scaled to fit it inside the screen (by the
// smaller of the width and height ratios), so that a layout made for one screen holds from phone
// to desktop sizes and nothing of it is ever off the screen. A reference size of 0 keeps one canvas unit per pixel.
// A canvas under a moved object (a machine's controls) is still placed over the screen; its
// parents are expected unscaled.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace sw {

class Canvas : public Behaviour {
    SW_TYPE(Canvas, Behaviour)
public:
    int sortOrder = 0;
    // Set in code only, never from a scene file, so that what the game puts there (a barrier a
    // child must not get past) stays above every canvas a scene brings.
    bool topLayer = false;
    float referenceWidth = 1280;
    float referenceHeight = 720;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen in canvas units.
    glm::vec2 size() const;
    // Places the canvas object over the screen: its pivot at the pivot's place on screen (in world
    // terms, whatever its parents' place), scaled by the scale factor, unturned.
    void applyLayout();

    void onEnable() override;
    void onDisable() override;

    // The running canvases, the one drawn first (and hit last) first; valid until the next call.
    static const std::vector<Canvas*>& inDrawOrder();
};

// Multiplies the opacity of everything below it, and can let hits pass through it.
class CanvasGroup : public Component {
    SW_TYPE(CanvasGroup, Component)
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

// Lays out every running canvas and the elements below it for the screen as it is now.
void layoutCanvases();

} // namespace sw
