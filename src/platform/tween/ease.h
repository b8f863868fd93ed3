#pragma once
// Ease curves: the fraction of the way from the start to the target after a fraction t of the
// duration. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot on the way.
namespace sw {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Tweens ease out quadratically unless asked otherwise: fast at first, settling gently.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1].
float applyEase(Ease ease, float t);

} // namespace sw
