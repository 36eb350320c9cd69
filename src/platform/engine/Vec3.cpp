/*
 * Converts between Euler angles in degrees and quaternions, multiplies quaternions and turns
 * vectors with them. Unit length is a precondition, since rotate() relies on inverse(), which only
 * negates the vector part; nothing here normalises.
 */
#include "platform/engine/Vec3.hpp"

#include <algorithm>

namespace engine {

namespace {
Quat axisAngle(float ax, float ay, float az, float degrees) {
    const float h = degrees * kDegToRad * 0.5f;
    const float s = std::sin(h);
    return {std::cos(h), ax * s, ay * s, az * s};
}
} // namespace

Quat Quat::fromEulerDegrees(const Vec3& e) {
    // Applied to a vector: z first, then x, then y.
    return axisAngle(0, 1, 0, e.y) * axisAngle(1, 0, 0, e.x) * axisAngle(0, 0, 1, e.z);
}

Vec3 Quat::toEulerDegrees() const {
    // Inverse of fromEulerDegrees (Y * X * Z order).
    const float sinX = std::clamp(2.f * (w * x - y * z), -1.f, 1.f);
    float ex, ey, ez;
    // Close to 90 degrees of x, the y and z turns share one axis and cannot be told apart, so y
    // takes the whole turn and z is set to 0.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::asin(sinX);
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        ez = 0.f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    }
    auto wrap = [](float deg) {
        float d = std::fmod(deg, 360.f);
        // fmod keeps the sign, so -90 arrives here as -90 and becomes 270.
        if (d < 0) d += 360.f;
        return d;
    };
    return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z,
            w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quat::rotate(const Vec3& v) const {
    const Quat p{0.f, v.x, v.y, v.z};
    const Quat r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
}

} // namespace engine
