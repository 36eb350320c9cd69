#pragma once
// Vector helpers the physics layer needs and the transform code does not.
#include <cmath>

#include "platform/engine/Vec3.hpp"

namespace engine::physics {

inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The zero vector stays zero rather than turning into NaNs.
inline Vec3 normalizedOrZero(const Vec3& v) {
    const float len = v.length();
    return len > 1e-12f ? v / len : Vec3{};
}
// Turning by the rotation vector w (radians, its length the angle) over h seconds.
inline Quat turnBy(const Vec3& w, float h) {
    const float angle = w.length() * h;
    if (angle < 1e-9f) return {};
    const Vec3 axis = w / w.length();
    const float s = std::sin(angle * 0.5f);
    return {std::cos(angle * 0.5f), axis.x * s, axis.y * s, axis.z * s};
}

} // namespace engine::physics
