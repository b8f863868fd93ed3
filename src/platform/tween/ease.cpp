/*
 * Turns a fraction of time into a fraction of distance for the chosen curve. applyEase clamps the
 * time, then calls a family's base function directly or passes it to outOf or inOutOf, which
 * mirror and halve it. Nothing is stored between calls.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/portable_maths.h"

namespace sw {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // about 10 % overshoot
constexpr float kBackInOut = kBack * 1.525f;

// The out and in-out forms are built from the in form, so each family is written once.
float outOf(float (*in)(float), float t) { return 1 - in(1 - t); }
// Quad at 0.25 gives 0.125 and at 0.75 gives 0.875; the halves meet at 0.5 because in(1) is 1.
float inOutOf(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float quart(float t) { return t * t * t * t; }
float quint(float t) { return t * t * t * t * t; }
float sine(float t) { return 1 - maths::cos(t * kPi / 2); }
// The power alone would give about 0.001 at 0, so the start is pinned.
float expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float circ(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float back(float t) { return t * t * ((kBack + 1) * t - kBack); }
float backForInOut(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }
float elastic(float t) {
    // The formula misses 0 slightly at the start, so both ends are returned as they are.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * t - 10) * maths::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
// Four parabolas that meet at 1, each later one shifted and raised: 0.5 falls in the second and
// gives about 0.766.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// This family is written out-first, so the in form is the mirrored one.
float bounce(float t) { return 1 - bounceOut(1 - t); }
} // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return outOf(quad, t);
    case Ease::InOutQuad: return inOutOf(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return outOf(cubic, t);
    case Ease::InOutCubic: return inOutOf(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return outOf(quart, t);
    case Ease::InOutQuart: return inOutOf(quart, t);
    case Ease::InQuint: return quint(t);
    case Ease::OutQuint: return outOf(quint, t);
    case Ease::InOutQuint: return inOutOf(quint, t);
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return outOf(sine, t);
    case Ease::InOutSine: return inOutOf(sine, t);
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return outOf(expo, t);
    case Ease::InOutExpo: return inOutOf(expo, t);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return outOf(circ, t);
    case Ease::InOutCirc: return inOutOf(circ, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return outOf(back, t);
    case Ease::InOutBack: return inOutOf(backForInOut, t);
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return outOf(elastic, t);
    case Ease::InOutElastic: return inOutOf(elastic, t);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return bounceOut(t);
    case Ease::InOutBounce: return inOutOf(bounce, t);
    }
    // Reached only by a value that is no enumerator, which then moves linearly.
    return t;
}

} // namespace sw
