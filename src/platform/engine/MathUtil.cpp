/*
 * Computes interpolation, wrapping, damping and rounding on plain values, with no state of its
 * own. The angle functions build on deltaAngle, which builds on repeat. Both smoothDamp forms read
 * and update the caller's velocity, so the same variable has to be passed on every step of one
 * motion.
 */
#include "platform/engine/MathUtil.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine::math {

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

// Equal ends would divide by zero, hence the early 0. Reversed ends work too: a 20, b 10, v 15
// gives 0.5.
float inverseLerp(float a, float b, float v) { return a == b ? 0.f : clamp01((v - a) / (b - a)); }

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 d = target - current;
    const float dist = d.length();
    // Returning the target itself leaves no rounding remainder, which LevelsMap's walk needs for
    // its exact comparison.
    if (dist <= maxDistance || dist == 0.f) return target;
    return current + d * (maxDistance / dist);
}

float repeat(float v, float length) {
    if (length == 0.f) return 0.f;
    // floor rounds down, so negatives wrap upwards: -30 with length 360 gives 330. The clamp
    // catches rounding just outside the range.
    return std::clamp(v - std::floor(v / length) * length, 0.f, length);
}

float pingPong(float v, float length) {
    if (length == 0.f) return 0.f;
    v = repeat(v, length * 2.f);
    // With length 3, v 4 stays 4 in the doubled range and folds back to 2.
    return length - std::fabs(v - length);
}

float deltaAngle(float from, float to) {
    float d = repeat(to - from, 360.f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 stays positive.
    if (d > 180.f) d -= 360.f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // The closed form of a critically damped spring, with a cubic-free approximation of exp.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original = target;
    const float maxChange = maxSpeed * smoothTime;
    // A gap wider than maxSpeed * smoothTime is cut to that width, which limits the speed; goal is
    // then a nearer point than the real target.
    change = std::clamp(change, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = goal + (change + temp) * e;
    // No overshoot: arriving past the target stops on it.
    if ((original - current > 0.f) == (out > original)) {
        out = original;
        velocity = dt > 0.f ? (out - original) / dt : 0.f;
    }
    return out;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const Vec3 original = target;
    const float maxChange = maxSpeed * smoothTime;
    const float len = change.length();
    // Scales the whole vector, so the direction is kept while the length is limited.
    if (len > maxChange && len > 0.f) change = change * (maxChange / len);
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    Vec3 out = goal + (change + temp) * e;
    const Vec3 toOriginal = original - current;
    const Vec3 past = out - original;
    // A positive dot product means out lies beyond the target as seen from the start, the vector
    // form of the scalar overshoot test.
    if (toOriginal.x * past.x + toOriginal.y * past.y + toOriginal.z * past.z > 0.f) {
        out = original;
        velocity = dt > 0.f ? (out - original) / dt : Vec3{};
    }
    return out;
}

bool approximately(float a, float b) {
    // The tolerance grows with the values: around 1000000 it is about 1. Near zero the fixed
    // FLT_EPSILON term takes over.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.f);
}

float roundHalfToEvenF(float v) {
    // Spelt out rather than left to the floating-point environment's rounding mode.
    const float f = std::floor(v);
    const float diff = v - f;
    if (diff > 0.5f) return f + 1.f;
    if (diff < 0.5f) return f;
    // A tie keeps an even floor and otherwise goes up: -2.5 has floor -3, which is odd, so the
    // result is -2.
    return std::fmod(f, 2.f) == 0.f ? f : f + 1.f;
}

int roundHalfToEven(float v) { return static_cast<int>(roundHalfToEvenF(v)); }

} // namespace engine::math
