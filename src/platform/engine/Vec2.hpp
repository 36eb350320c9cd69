#pragma once
// A two-dimensional vector for widget rects, anchors and pivots on the reference canvas.
namespace engine {

struct Vec2 {
    float x = 0.f, y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    // Component-wise product, for anchors and pivots against a size.
    constexpr Vec2 scaled(const Vec2& o) const { return {x * o.x, y * o.y}; }
};

} // namespace engine
