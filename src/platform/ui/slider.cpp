#include "platform/ui/slider.h"

#include <algorithm>
#include <cassert>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(Slider) {
    type.field("minValue", Slider::minField())
        .field("maxValue", Slider::maxField())
        .field("value", Slider::valueField())
        .optionalField("fill", &Slider::fill);
}

void Slider::setValue(float v) {
    const float before = value_;
    value_ = std::clamp(v, minValue_, maxValue_);
    showFill();
    if (value_ != before) listeners_.invoke();
}

void Slider::setRange(float min, float max) {
    assert(min <= max && "a slider's range runs upwards");
    minValue_ = min;
    maxValue_ = max;
    setValue(value_);
}

float Slider::normalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::onCreate() {
    if (minValue_ > maxValue_) {
        log("Slider on " + object().path() + ": minValue " + num(minValue_) + " is above maxValue " + num(maxValue_) +
            "; the range is taken as " + num(maxValue_) + " to " + num(minValue_));
        std::swap(minValue_, maxValue_);
    }
    setValue(value_);
}

void Slider::showFill() {
    RectTransform* f = fill.get();
    if (!f) return;
    f->setAnchors({0.0f, f->anchorMin.y}, {normalizedValue(), f->anchorMax.y});
}

} // namespace sw
