/*
 * Two ways of writing a slider meet in one clamp and one display step: code goes through setValue
 * and setRange, while fields written by registration go through settle. Listeners are called from
 * setValue alone.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(Slider) {
    type.field("minValue", Slider::minField())
        .field("maxValue", Slider::maxField())
        .field("value", Slider::valueField())
        .optionalField("fill", &Slider::fill)
        .optionalField("knob", &Slider::knob)
        .whenFieldsWritten(&Slider::settle);
}

void Slider::setValue(float v) {
    if (std::isnan(v)) {
        log("Slider on " + object().path() + ": a value that is not a number is refused; it stays " + num(value_));
        return;
    }
    const float before = value_;
    // The comparison below uses the clamped result: at 1 in a range of 0 to 1, setting 5 gives 1
    // again and no listener runs.
    value_ = std::clamp(v, minValue_, maxValue_);
    showValue();
    if (value_ != before) listeners_.invoke();
}

void Slider::setRange(float min, float max) {
    assert(min <= max && "a slider's range runs upwards");
    minValue_ = min;
    maxValue_ = max;
    setValue(value_);
}

float Slider::normalizedValue() const {
    // A range of zero width gives 0 instead of dividing by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::settle() {
    if (minValue_ > maxValue_) {
        log("Slider on " + object().path() + ": minValue " + num(minValue_) + " is above maxValue " + num(maxValue_) +
            "; the range is taken as " + num(maxValue_) + " to " + num(minValue_));
        // Swapped before the clamp, because std::clamp is undefined when its low bound is above
        // its high one.
        std::swap(minValue_, maxValue_);
    }
    value_ = std::clamp(value_, minValue_, maxValue_);
    showValue();
}

void Slider::showValue() {
    const float at = normalizedValue();
    if (RectTransform* f = fill.get()) f->setAnchors({0.0f, f->anchorMin.y}, {at, f->anchorMax.y});
    if (RectTransform* h = knob.get()) h->setAnchors({at, h->anchorMin.y}, {at, h->anchorMax.y});
}

} // namespace sw
