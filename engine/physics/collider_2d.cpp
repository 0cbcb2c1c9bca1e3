/*
 * Places 2D colliders in the world as quads or circles and tests those shapes against points and
 * each other. WorldShape does the placing for each collider kind, and the queries on Collider2D
 * then work on the resulting Shape2D alone. A point on an edge counts as inside, while two shapes
 * that merely touch do not overlap. Quads seen edge-on contain nothing and overlap nothing.
 */
#include "engine/physics/collider_2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Twice the signed area; near zero for a box seen edge-on.
float Area2(const Shape2D& s) {
    float a = 0;
    for (int i = 0; i < 4; ++i) a += Cross(s.corners[i], s.corners[(i + 1) % 4]);
    return a;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = Vec2::Dot(ab, ab);
    // Clamping t keeps the nearest point on the segment: for p = (5, 4) and a segment from (0, 0)
    // to (2, 0), t = 2.5 becomes 1 and the distance is 5. A segment of no length is treated as the
    // point a.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

void Project(const Shape2D& s, Vec2 axis, float& lo, float& hi) {
    if (s.circle) {
        // The axis need not be unit length, so the radius is stretched by the same factor as the
        // projected centre.
        float c = Vec2::Dot(s.centre, axis), r = s.radius * axis.Length();
        lo = c - r, hi = c + r;
        return;
    }
    lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const Vec2& p : s.corners) {
        float v = Vec2::Dot(p, axis);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
}

bool QuadsOverlap(const Shape2D& a, const Shape2D& b) {
    // Separating axes: the edge normals of both quads.
    for (const Shape2D* s : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            Vec2 e = s->corners[(i + 1) % 4] - s->corners[i];
            Vec2 n{-e.y, e.x};
            // An edge that has shrunk to a point has no direction to test.
            if (Vec2::Dot(n, n) < 1e-12f) continue;
            float alo, ahi, blo, bhi;
            Project(a, n, alo, ahi);
            Project(b, n, blo, bhi);
            // Using <= makes a shared edge count as apart: squares spanning x from 0 to 1 and from
            // 1 to 2 do not overlap.
            if (ahi <= blo || bhi <= alo) return false;
        }
    }
    return true;
}

bool QuadCircleOverlap(const Shape2D& q, const Shape2D& c) {
    // Needed for a circle deep inside the quad, which comes near no edge; the edge distances cover
    // the other cases.
    if (ShapeContains(q, c.centre)) return true;
    for (int i = 0; i < 4; ++i)
        if (SegmentDistance(c.centre, q.corners[i], q.corners[(i + 1) % 4]) < c.radius) return true;
    return false;
}

}  // namespace

bool ShapeContains(const Shape2D& s, Vec2 p) {
    if (s.circle) {
        Vec2 d = p - s.centre;
        return Vec2::Dot(d, d) <= s.radius * s.radius;
    }
    float area = Area2(s);
    if (std::fabs(area) < 1e-9f) return false;  // seen edge-on: nothing to hit
    float sign = area > 0 ? 1.0f : -1.0f;       // a mirrored object turns the corners the other way
    // The cross products below are areas too, so the tolerance scales with the quad and works
    // alike for small and large ones.
    const float eps = 1e-6f * std::fabs(area);
    for (int i = 0; i < 4; ++i)
        if (sign * Cross(s.corners[(i + 1) % 4] - s.corners[i], p - s.corners[i]) < -eps) return false;
    return true;
}

bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
    if (a.circle && b.circle) {
        float r = a.radius + b.radius;
        Vec2 d = a.centre - b.centre;
        // Comparing squares avoids a root; circles exactly r apart only touch and do not count.
        return Vec2::Dot(d, d) < r * r;
    }
    // These checks come first because the edge tests in QuadCircleOverlap would still report a hit
    // on a collapsed quad.
    if (!a.circle && std::fabs(Area2(a)) < 1e-9f) return false;
    if (!b.circle && std::fabs(Area2(b)) < 1e-9f) return false;
    if (a.circle) return QuadCircleOverlap(b, a);
    if (b.circle) return QuadCircleOverlap(a, b);
    return QuadsOverlap(a, b);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return ShapeContains(WorldShape(), worldPoint);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return ShapesOverlap(WorldShape(), other.WorldShape());
}

Bounds Collider2D::bounds() const {
    Shape2D s = WorldShape();
    float z = transform().position().z;
    if (s.circle) return Bounds{{s.centre.x, s.centre.y, z}, {s.radius, s.radius, 0}};
    Vec2 lo = s.corners[0], hi = s.corners[0];
    for (const Vec2& p : s.corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The shape is flat, so the half extent in z is 0.
    return Bounds{{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, z}, {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2, 0}};
}

RigidBody* Collider2D::attachedBody() const {
    return gameObject().GetComponentInParent<RigidBody>();
}

void Collider2D::OnCreate() {
    // Contacts are found in the physics step, which has to be hooked into the engine first; for an
    // engine already attached this does nothing.
    Physics::EnsureAttached();
}

Shape2D BoxCollider2D::WorldShape() const {
    Shape2D s;
    Mat4 m = transform().localToWorldMatrix();
    Vec2 h = size * 0.5f;
    // Corners go round in order, as the edge loops above rely on.
    const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    // Dropping z after the full transform gives the foreshortening: a box of width 1 turned 60
    // degrees about y becomes 0.5 wide.
    for (int i = 0; i < 4; ++i) s.corners[i] = m.MultiplyPoint(Vec3(offset + local[i])).xy();
    s.centre = m.MultiplyPoint(Vec3(offset)).xy();
    return s;
}

Shape2D CircleCollider2D::WorldShape() const {
    Shape2D s;
    s.circle = true;
    s.centre = transform().TransformPoint(Vec3(offset)).xy();
    Vec3 ws = transform().worldScale();
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, -3) gives 1.5, the
    // sign of a mirrored axis being ignored.
    s.radius = radius * std::max(std::fabs(ws.x), std::fabs(ws.y));
    return s;
}

}  // namespace engine
