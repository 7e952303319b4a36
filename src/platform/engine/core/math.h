// Vectors, rotations, colours and rectangles, and the number conversions that the whole game shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
// Placements are composed in double and rounded to float once, when a point comes out.
using Matrix = glm::dmat4;

inline constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180;
inline constexpr float RAD_TO_DEG = 180 / std::numbers::pi_v<float>;

// Truncates toward zero and saturates; NaN gives 0. Every float becomes an integer through here.
template <std::integral T = int>
constexpr T ToInt(double value) {
    if (value != value) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

template <std::integral T>
constexpr float ToFloat(T value) {
    return static_cast<float>(value);
}

// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V(0);
}

// The engine's equality of points: less than 1e-5 apart.
template <class V>
bool NearlyEqual(const V& a, const V& b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

// Angles in degrees, applied about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
// Each angle is within 0..360.
Vector3 ToEuler(Quaternion rotation);

inline Vector3 MultiplyPoint(const Matrix& matrix, Vector3 point) {
    return Vector3(matrix * glm::dvec4(point, 1));
}
inline Vector3 MultiplyVector(const Matrix& matrix, Vector3 vector) {
    return Vector3(matrix * glm::dvec4(vector, 0));
}

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

// Channels run from 0 to 1; alpha is not multiplied into the others.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color WHITE, BLACK, CLEAR;

    static constexpr Color From(Color32 c) {
        return {ToFloat(c.r) / 255, ToFloat(c.g) / 255, ToFloat(c.b) / 255, ToFloat(c.a) / 255};
    }
    constexpr Color32 ToColor32() const {
        const auto byte = [](float channel) { return ToInt<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vector3 min, max;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    void Encapsulate(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};
