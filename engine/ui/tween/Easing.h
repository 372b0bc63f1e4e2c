#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves of the tween engine. Each maps progress t in [0, 1] to eased progress, 0 at 0
// and 1 at 1; back and elastic overshoot in between. The standard closed forms, in 32-bit float.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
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

struct Easing {
    // t outside [0, 1] is clamped.
    static float Evaluate(Ease ease, float t);
    // The punch curve: a sine of period 0.3 damped by 2^(-10 t); 0 at both ends, so a punched
    // value comes back to where it started.
    static float Punch(float t);

    // Text names, as scene data and callers spell them: "linear", "easeInQuad", "easeOutBack",
    // "easeInOutBounce" and so on. Unknown names give nothing.
    static std::optional<Ease> FromName(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace engine
