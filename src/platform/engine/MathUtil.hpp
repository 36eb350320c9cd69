#pragma once
// Math helpers the game's code leans on: smoothing with a velocity state, moving towards a value,
// angles, approximate equality and rounding half to even (the way the game's platform rounds).
#include "platform/engine/Vec3.hpp"

namespace engine::math {

inline constexpr float kInfinity = 3.4028235e38f;

float clamp01(float v);
float lerp(float a, float b, float t);          // t clamped to 0..1
float inverseLerp(float a, float b, float v);   // 0 when a == b
// Moves current towards target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
// Shortest signed difference from one angle to another, in degrees, -180..180.
float deltaAngle(float from, float to);
// Interpolates angles in degrees along the shortest way round.
float lerpAngle(float a, float b, float t);
float moveTowardsAngle(float current, float target, float maxDelta);
// A critically damped spring towards target that keeps its speed in `velocity` between calls;
// about smoothTime seconds to get there, never faster than maxSpeed, over dt seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = kInfinity);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = kInfinity);
// True when the two are equal but for float noise (relative to their size, at least 8 epsilons).
bool approximately(float a, float b);
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int roundHalfToEven(float v);
float roundHalfToEvenF(float v);
// v wrapped into 0..length, and bounced between 0 and length.
float repeat(float v, float length);
float pingPong(float v, float length);

} // namespace engine::math
