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

// Progress at the share `t` of the time.
float EvaluateEase(Ease ease, float t);

// Letter case does not matter.
std::optional<Ease> EaseFromName(std::string_view name);
