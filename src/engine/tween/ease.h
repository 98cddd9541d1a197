#pragma once

namespace engine {

// The standard easing curves (Robert Penner's), by the names tweens are authored with.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far along the curve is at progress t (0..1, clamped). Exactly 0 at the start and 1 at the end;
// back and elastic curves overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace engine
