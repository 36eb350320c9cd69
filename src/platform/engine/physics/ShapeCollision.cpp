#include "platform/engine/physics/ShapeCollision.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/PhysicsMath.hpp"

namespace engine::physics {

namespace {

constexpr float kEpsilon = 1e-6f;
// Shapes this close count as touching: a body pushed out to the surface ends exactly there, and
// rounding would otherwise part it from what it rests on every other step.
constexpr float kContactSkin = 1e-3f;

Vec3 closestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len2 = dot(ab, ab);
    if (len2 < kEpsilon) return a;
    return a + ab * std::clamp(dot(p - a, ab) / len2, 0.f, 1.f);
}

// Closest points of two segments (after Ericson, Real-Time Collision Detection 5.1.9).
void closestBetweenSegments(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1, Vec3& c2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
    } else if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

Vec3 toBox(const WorldShape& box, const Vec3& p) {
    const Vec3 d = p - box.centre;
    return {dot(d, box.axes[0]), dot(d, box.axes[1]), dot(d, box.axes[2])};
}

Vec3 fromBox(const WorldShape& box, const Vec3& local) {
    return box.centre + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vec3 closestInBox(const WorldShape& box, const Vec3& p) {
    const Vec3 l = toBox(box, p);
    return fromBox(box, {std::clamp(l.x, -box.half.x, box.half.x), std::clamp(l.y, -box.half.y, box.half.y),
                         std::clamp(l.z, -box.half.z, box.half.z)});
}

// Signed distance to the box: negative inside. Convex, so a search along a segment finds its minimum.
float boxDistance(const WorldShape& box, const Vec3& p) {
    const Vec3 l = toBox(box, p);
    const Vec3 q{std::fabs(l.x) - box.half.x, std::fabs(l.y) - box.half.y, std::fabs(l.z) - box.half.z};
    const Vec3 out{std::max(q.x, 0.f), std::max(q.y, 0.f), std::max(q.z, 0.f)};
    return out.length() + std::min(std::max({q.x, q.y, q.z}), 0.f);
}

Touch spheres(const Vec3& c1, float r1, const Vec3& c2, float r2) {
    Touch t;
    const Vec3 d = c1 - c2;
    const float dist = d.length();
    if (dist > r1 + r2 + kContactSkin) return t;
    t.hit = true;
    t.normal = dist > kEpsilon ? d / dist : Vec3{0, 1, 0};
    t.depth = r1 + r2 - dist;
    t.point = ((c1 - t.normal * r1) + (c2 + t.normal * r2)) * 0.5f;
    return t;
}

Touch sphereBox(const Vec3& c, float r, const WorldShape& box) {
    Touch t;
    const Vec3 q = closestInBox(box, c);
    const Vec3 d = c - q;
    const float dist = d.length();
    if (dist > r + kContactSkin) return t;
    t.hit = true;
    if (dist > kEpsilon) {
        t.normal = d / dist;
        t.depth = r - dist;
        t.point = q;
        return t;
    }
    // The centre is inside: out through the nearest face.
    const Vec3 l = toBox(box, c);
    const float gaps[3] = {box.half.x - std::fabs(l.x), box.half.y - std::fabs(l.y), box.half.z - std::fabs(l.z)};
    const float coords[3] = {l.x, l.y, l.z};
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (gaps[i] < gaps[axis]) axis = i;
    t.normal = box.axes[axis] * (coords[axis] < 0 ? -1.f : 1.f);
    t.depth = r + gaps[axis];
    t.point = c + t.normal * gaps[axis];
    return t;
}

Touch capsuleBox(const WorldShape& cap, const WorldShape& box) {
    // The deepest stretch of the capsule's segment. The box distance is convex along it, so a
    // golden-section search finds its least value, and two bisections the ends of the stretch
    // that comes within a hair of it; the middle of that stretch is where the capsule sits.
    auto at = [&](float s) { return cap.a + (cap.b - cap.a) * s; };
    auto depthAt = [&](float s) { return boxDistance(box, at(s)); };
    constexpr float kGolden = 0.6180339887f;
    float lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const float m1 = hi - (hi - lo) * kGolden, m2 = lo + (hi - lo) * kGolden;
        if (depthAt(m1) <= depthAt(m2))
            hi = m2;
        else
            lo = m1;
    }
    const float best = (lo + hi) * 0.5f;
    const float within = depthAt(best) + 1e-4f;
    auto edge = [&](float inside, float outside) {
        for (int i = 0; i < 30; ++i) {
            const float mid = (inside + outside) * 0.5f;
            (depthAt(mid) <= within ? inside : outside) = mid;
        }
        return inside;
    };
    const float first = depthAt(0) <= within ? 0.f : edge(best, 0);
    const float last = depthAt(1) <= within ? 1.f : edge(best, 1);
    return sphereBox(at((first + last) * 0.5f), cap.radius, box);
}

float projectedRadius(const WorldShape& box, const Vec3& axis) {
    return box.half.x * std::fabs(dot(box.axes[0], axis)) + box.half.y * std::fabs(dot(box.axes[1], axis)) +
           box.half.z * std::fabs(dot(box.axes[2], axis));
}

// The centre of the box's face, edge or corner that reaches furthest along the direction.
Vec3 supportCentre(const WorldShape& box, const Vec3& dir) {
    Vec3 local;
    float* coords[3] = {&local.x, &local.y, &local.z};
    const float halves[3] = {box.half.x, box.half.y, box.half.z};
    for (int i = 0; i < 3; ++i) {
        const float along = dot(box.axes[i], dir);
        *coords[i] = std::fabs(along) < 1e-4f ? 0.f : (along > 0 ? halves[i] : -halves[i]);
    }
    return fromBox(box, local);
}

// Separating axes: the faces of both boxes and the crosses of their edges.
Touch boxes(const WorldShape& b1, const WorldShape& b2) {
    Touch t;
    const Vec3 between = b1.centre - b2.centre;
    float best = INFINITY;
    Vec3 bestAxis;
    bool bestIsFace = false;
    auto consider = [&](Vec3 axis, bool face) {
        const float len = axis.length();
        if (len < 1e-4f) return true;  // parallel edges: their faces already cover it
        axis = axis / len;
        const float overlap = projectedRadius(b1, axis) + projectedRadius(b2, axis) - std::fabs(dot(between, axis));
        if (overlap < -kContactSkin) return false;
        // An edge axis must be clearly better, or resting boxes would flicker between normals.
        const bool better = face ? overlap < best : (bestIsFace ? overlap < best * 0.95f - 1e-4f : overlap < best);
        if (better) {
            best = overlap;
            bestAxis = dot(between, axis) < 0 ? -axis : axis;
            bestIsFace = face;
        }
        return true;
    };
    for (const Vec3& axis : b2.axes)
        if (!consider(axis, true)) return t;
    for (const Vec3& axis : b1.axes)
        if (!consider(axis, true)) return t;
    for (const Vec3& e1 : b1.axes)
        for (const Vec3& e2 : b2.axes)
            if (!consider(cross(e1, e2), false)) return t;
    t.hit = true;
    t.normal = bestAxis;
    t.depth = best;
    // Each box's leading feature clipped into the other; the point lies between the two.
    const Vec3 fromFirst = closestInBox(b2, supportCentre(b1, -bestAxis));
    const Vec3 fromSecond = closestInBox(b1, supportCentre(b2, bestAxis));
    t.point = (fromFirst + fromSecond) * 0.5f;
    return t;
}

Touch flipped(Touch t) {
    t.normal = -t.normal;
    return t;
}

} // namespace

void WorldShape::computeBounds() {
    Vec3 extent;
    Vec3 mid = centre;
    switch (kind) {
    case ShapeKind::Sphere:
        extent = {radius, radius, radius};
        break;
    case ShapeKind::Box:
        extent = {projectedRadius(*this, {1, 0, 0}), projectedRadius(*this, {0, 1, 0}), projectedRadius(*this, {0, 0, 1})};
        break;
    case ShapeKind::Capsule:
        mid = (a + b) * 0.5f;
        extent = {std::fabs(b.x - a.x) * 0.5f + radius, std::fabs(b.y - a.y) * 0.5f + radius,
                  std::fabs(b.z - a.z) * 0.5f + radius};
        break;
    }
    boundsMin = mid - extent;
    boundsMax = mid + extent;
}

bool WorldShape::boundsOverlap(const WorldShape& o) const {
    return boundsMin.x <= o.boundsMax.x && o.boundsMin.x <= boundsMax.x && boundsMin.y <= o.boundsMax.y &&
           o.boundsMin.y <= boundsMax.y && boundsMin.z <= o.boundsMax.z && o.boundsMin.z <= boundsMax.z;
}

float WorldShape::thinnest() const {
    if (kind == ShapeKind::Box) return std::min({half.x, half.y, half.z});
    return radius;
}

Touch collide(const WorldShape& s1, const WorldShape& s2) {
    using K = ShapeKind;
    switch (s1.kind) {
    case K::Sphere:
        if (s2.kind == K::Sphere) return spheres(s1.centre, s1.radius, s2.centre, s2.radius);
        if (s2.kind == K::Box) return sphereBox(s1.centre, s1.radius, s2);
        return spheres(s1.centre, s1.radius, closestOnSegment(s1.centre, s2.a, s2.b), s2.radius);
    case K::Box:
        if (s2.kind == K::Box) return boxes(s1, s2);
        return flipped(collide(s2, s1));
    case K::Capsule:
        if (s2.kind == K::Sphere) return spheres(closestOnSegment(s2.centre, s1.a, s1.b), s1.radius, s2.centre, s2.radius);
        if (s2.kind == K::Box) return capsuleBox(s1, s2);
        Vec3 c1, c2;
        closestBetweenSegments(s1.a, s1.b, s2.a, s2.b, c1, c2);
        return spheres(c1, s1.radius, c2, s2.radius);
    }
    return {};
}

} // namespace engine::physics
