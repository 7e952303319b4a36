// The easing curves.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// After Linear, each family comes as In, Out, InOut.
enum class Ease : std::uint8_t {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// Progress at the share `t` of the time. The overshoot shapes the Back curves only.
float EvaluateEase(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

// Letter case does not matter.
std::optional<Ease> EaseFromName(std::string_view name);
