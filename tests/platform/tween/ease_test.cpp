// Ease curves at chosen fractions, worked out from each curve's closed form (in, out, and in-out in
// halves), and the ends every curve must meet.
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace sw {
namespace {

// One point on a curve: at fraction t of the duration, the ease should give the expected share of
// the way.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, ValuesAtChosenFractions) {
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. Most in-out values are half of the in curve at
    // twice the fraction: InOutBounce at 0.25 is InBounce at 0.5, 0.234375, halved to 0.1171875.
    // Back is the exception, since half of -0.0876975 is not the -0.0996818 listed, so its in-out
    // values cannot be derived that way.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.75f, 0.8535534f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutExpo, 0.75f, 0.984375f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InOutCirc, 0.75f, 0.9330127f},
        // Back overshoots by about a tenth; its in-out form by the same share of each half.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::InElastic, 0.9f, -0.25f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InOutElastic, 0.45f, -0.125f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.55f, 1.125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    // The tolerance allows for expected values written to seven decimals. The message prints the
    // enum's number, so count from the first enumerator to find the curve.
    for (const EaseCase& c : cases)
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideTheDuration) {
    // Walks the enum by number, which relies on InOutBounce being the last enumerator and on there
    // being no gaps. A curve added after it would not be covered here.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(applyEase(ease, 0.0f), 0.0f, 1e-6f) << "ease " << e;
        EXPECT_NEAR(applyEase(ease, 1.0f), 1.0f, 1e-6f) << "ease " << e;
        // Exact equality holds because the fraction is clamped before the curve is computed, so
        // both calls work on the same input.
        EXPECT_EQ(applyEase(ease, -2.0f), applyEase(ease, 0.0f)) << "ease " << e;
        EXPECT_EQ(applyEase(ease, 3.0f), applyEase(ease, 1.0f)) << "ease " << e;
    }
}

} // namespace
} // namespace sw
