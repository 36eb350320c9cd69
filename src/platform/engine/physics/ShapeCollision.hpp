#pragma once
// The geometry of shapes placed in the world and the one test between two of them.
#include "platform/engine/Vec3.hpp"

namespace engine::physics {

enum class ShapeKind { Sphere, Box, Capsule };

// A shape in world space: a sphere (centre, radius), an oriented box (centre, axes, half sizes) or
// a capsule (the segment a..b swept by the radius).
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 centre;
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 half;
    float radius = 0;
    Vec3 a, b;
    Vec3 boundsMin, boundsMax;

    // Fills the bounds from the rest.
    void computeBounds();
    bool boundsOverlap(const WorldShape& o) const;
    // The smallest half size: a body moving less than this per sub-step cannot pass through a shape.
    float thinnest() const;
};

struct Touch {
    bool hit = false;
    Vec3 point;         // a world point in the overlap
    Vec3 normal;        // unit, from the second shape towards the first
    float depth = 0;    // how far the first must move along the normal to part; below 0 within the skin
};

// Touching shapes report a hit, overlapping or within a millimetre (a depth of 0 or just below).
Touch collide(const WorldShape& first, const WorldShape& second);

} // namespace engine::physics
