#pragma once
// A slider: a value kept within [minValue, maxValue] on every write, shown by a fill that spans
// the same fraction of the slider's width, and by a knob to grab whose centre stands at
// that fraction across it. Code and tweens write the value through setValue;
// scene files, template overrides and clips write the fields, which are put right at once. A value
// that is not a number is refused.
#include <functional>

#include "platform/core/component.h"
#include "platform/ui/click_listeners.h"
#include "platform/ui/rect_transform.h"

namespace sw {

class Slider : public Behaviour {
    SW_TYPE(Slider, Behaviour)
public:
    Ref<RectTransform> fill;   // may be empty; stretched from the left edge to the value
    Ref<RectTransform> knob;   // may be empty; its anchors kept at the value, so it rides the fill's end

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setValue(float v);
    // Narrowing the range clamps the value into it.
    void setRange(float min, float max);
    // Where the value lies in the range, 0 to 1.
    float normalizedValue() const;

    // Calls made after each write that changes the value (code, tweens or a finger on it).
    ListenerId addValueListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    bool removeValueListener(ListenerId id) { return listeners_.remove(id); }

    // For the type registration: the stored fields, which everything else writes through the
    // setters above, and what puts them right after scene data or a clip wrote them.
    static constexpr float Slider::*valueField() { return &Slider::value_; }
    static constexpr float Slider::*minField() { return &Slider::minValue_; }
    static constexpr float Slider::*maxField() { return &Slider::maxValue_; }
    void settle();

    // The fill and the knob, which a scene's references reach only once they are alive, show the value.
    void onCreate() override { showValue(); }

private:
    void showValue();

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    ClickListeners listeners_;
};

} // namespace sw
