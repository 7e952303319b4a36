/*
 * Turns a share of time into eased progress, and names into Ease values. Both functions rely on
 * one numbering: Linear is 0, then the families follow in table order with three directions each.
 * EvaluateEase splits the number into family and direction, and EaseFromName counts up to it.
 */
#include "platform/tween/ease.h"

#include <strings.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double PI = std::numbers::pi;
constexpr double OVERSHOOT = 1.70158;

// What shapes a curve beyond its family. The in-out forms squeeze each half, and make up for it with these.
struct Shape {
    double overshoot;
    double period;
};

// Four parabolas that meet at height 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75; the second dips to 0.75 in its middle and is back at 0.75 + 0.25 = 1 at its edge.
double BounceOut(double t) {
    const auto arc = [t](double middle, double top) { return 7.5625 * std::pow(t - middle / 2.75, 2) + top; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

// Each family by its In curve, in the order of Ease; Out and InOut are mirror images of it.
struct Family {
    const char* name;
    double (*in)(double t, Shape shape);
};
constexpr std::array<Family, 10> FAMILIES = {{
    {"Sine", [](double t, Shape) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](double t, Shape) { return t * t; }},
    {"Cubic", [](double t, Shape) { return t * t * t; }},
    {"Quart", [](double t, Shape) { return std::pow(t, 4); }},
    {"Quint", [](double t, Shape) { return std::pow(t, 5); }},
    {"Expo", [](double t, Shape) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](double t, Shape) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](double t, Shape s) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / s.period); }},
    {"Back", [](double t, Shape s) { return t * t * ((s.overshoot + 1) * t - s.overshoot); }},
    {"Bounce", [](double t, Shape) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array<const char*, 3> DIRECTIONS = {"In", "Out", "InOut"};

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Written so that NaN gives 0 as well. Fixing both ends also hides that Expo would begin at
    // 2^-10 and not at 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // InOutQuad is 6, so the index is 5: family 5 / 3 = 1, Quad, and direction 5 % 3 = 2, InOut.
    // At t = 0.25 it gives 0.5 * 0.5 / 2 = 0.125, and at 0.75 the mirrored 0.875.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = FAMILIES.at(index / DIRECTIONS.size()).in;
    const Shape whole{OVERSHOOT, 0.3}, half{OVERSHOOT * 1.525, 0.45};
    switch (index % DIRECTIONS.size()) {
        case 0: return static_cast<float>(in(t, whole));
        case 1: return static_cast<float>(1 - in(1.0 - t, whole));
        default: return static_cast<float>(t < 0.5f ? in(2.0 * t, half) / 2 : 1 - in(2 - 2.0 * t, half) / 2);
    }
}

std::optional<Ease> EaseFromName(std::string_view name) {
    const auto isNamed = [name](const std::string& candidate) {
        // The sizes are compared first, because a string_view need not end in a zero and a mere
        // beginning of a name must not match.
        return name.size() == candidate.size() && strncasecmp(name.data(), candidate.data(), name.size()) == 0;
    };
    if (isNamed("Linear")) return Ease::Linear;
    int code = 1;
    for (const Family& family : FAMILIES) {
        for (const char* direction : DIRECTIONS) {
            if (isNamed(std::string(direction) + family.name)) return static_cast<Ease>(code);
            ++code;
        }
    }
    return {};
}
