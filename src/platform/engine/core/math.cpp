/*
 * Converts between Euler angles and quaternions, working in double and rounding to float at the
 * end. One rotation has several sets of angles, so ToEuler need not return what FromEuler was
 * given: (120, 0, 0) comes back as about (60, 180, 180).
 */
#include "platform/engine/core/math.h"

Quaternion FromEuler(Vector3 degrees) {
    const glm::dvec3 angles = glm::radians(glm::dvec3(degrees));
    return Quaternion(glm::angleAxis(angles.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::dvec3(1, 0, 0)) *
                      glm::angleAxis(angles.z, glm::dvec3(0, 0, 1)));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, the turns about y and z are one.
    const bool locked = std::abs(sinX) > 0.9999999;
    const double y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const double z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    const auto wrap = [](double radians) {
        const double degrees = glm::degrees(radians);
        // Noise just below zero becomes 0, not nearly 360: -0.00005 gives 0, while -90 gives 270.
        return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(0.0, degrees));
    };
    return {wrap(std::asin(sinX)), wrap(y), wrap(z)};
}
