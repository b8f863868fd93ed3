/*
 * Turns the pointer's x across the slider's screen bounds into a value in its range and hands it
 * to setValue, which notifies listeners.
 */
#include "platform/ui/slider_drag.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace sw {

SW_REGISTER(SliderDrag) { type.field("wholeNumbers", &SliderDrag::wholeNumbers); }

void SliderDrag::follow(glm::vec2 screenPosition) {
    Slider* slider = object().getComponent<Slider>();
    RectTransform* rect = object().getComponent<RectTransform>();
    if (!slider || !rect) return;
    const Rect r = rect->screenRect();
    const float width = r.size().x;
    if (width <= 0) return;
    // Past either end, the finger holds the minimum or the maximum.
    const float across = std::clamp((screenPosition.x - r.x) / width, 0.0f, 1.0f);
    float value = slider->minValue() + across * (slider->maxValue() - slider->minValue());
    // In a range of 0 to 10, a finger 0.37 across gives 3.7, set as 4.
    if (wholeNumbers) value = std::round(value);
    slider->setValue(value);
}

} // namespace sw
