/*
 * Answers geometric questions about a box placed by its object's transform: where a ray enters it,
 * what world bounds enclose it and whether it shares a point with another box. Raycast carries the
 * ray into the box's local space, where the faces line up with the axes, and brings the results
 * back to world space. Overlaps works in world space instead, on centres and half-edge vectors, so
 * it also copes with skewed boxes. Nothing is cached, so each query sees the current transform,
 * centre and size.
 */
#include "engine/physics/box_collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    BoxCollider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

namespace {
float Axis(Vec3 v, int k) {
    return k == 0 ? v.x : (k == 1 ? v.y : v.z);
}
}  // namespace

// Narrows the stretch of the ray that lies between each pair of opposite faces; what is left after
// three axes is inside the box. For a unit box scaled by 2 at the origin and a ray from z = -5
// along +z, the local start is -2.5 and the local step 0.5, so it enters at 4 and leaves at 6, and
// the hit lies at z = -1. hit is written only on success.
bool BoxCollider::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance) const {
    Vec3 dir = direction.Normalized();
    if (dir == Vec3{}) return false;
    Vec3 ws = transform().worldScale();
    // A transform squashed flat on an axis has no inverse to carry the ray through. A size of 0 is
    // fine, since the two faces then simply coincide.
    if (std::fabs(ws.x) < 1e-7f || std::fabs(ws.y) < 1e-7f || std::fabs(ws.z) < 1e-7f) return false;
    // In the box's own space the box is axis-aligned; the ray's parameter is the same in both spaces.
    Mat4 inv = transform().worldToLocalMatrix();
    // d is deliberately not normalised again: its length carries the scale, which keeps t a world
    // distance.
    Vec3 o = inv.MultiplyPoint(origin), d = inv.MultiplyVector(dir);
    Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int k = 0; k < 3; ++k) {
        float ok = Axis(o, k), dk = Axis(d, k), lk = Axis(lo, k), hk = Axis(hi, k);
        // A ray parallel to this pair of faces can't cross them, so it either runs between them
        // all the way or misses; dividing would blow up.
        if (std::fabs(dk) < 1e-12f) {
            if (ok < lk || ok > hk) return false;
            continue;
        }
        float t0 = (lk - ok) / dk, t1 = (hk - ok) / dk;
        float sign = -1;  // entering through the low face
        if (t0 > t1) std::swap(t0, t1), sign = 1;
        // The last face plane crossed on the way in is the one really hit. On an exact tie, at an
        // edge, the earlier axis supplies the normal.
        if (t0 > tEnter) tEnter = t0, enterAxis = k, enterSign = sign;
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    // A negative entry means the ray starts inside the box or the box lies behind it.
    if (enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return false;
    hit.distance = tEnter;
    hit.point = origin + dir * tEnter;
    Vec3 nLocal{enterAxis == 0 ? enterSign : 0, enterAxis == 1 ? enterSign : 0,
                enterAxis == 2 ? enterSign : 0};
    // Normals go through the inverse transpose so scaled boxes keep them square to their faces.
    Vec3 n{inv.m[0][0] * nLocal.x + inv.m[0][1] * nLocal.y + inv.m[0][2] * nLocal.z,
           inv.m[1][0] * nLocal.x + inv.m[1][1] * nLocal.y + inv.m[1][2] * nLocal.z,
           inv.m[2][0] * nLocal.x + inv.m[2][1] * nLocal.y + inv.m[2][2] * nLocal.z};
    hit.normal = n.Normalized();
    hit.collider = Ref<BoxCollider>(const_cast<BoxCollider*>(this));
    return true;
}

Bounds BoxCollider::bounds() const {
    Mat4 m = transform().localToWorldMatrix();
    Vec3 h = size * 0.5f;
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max()};
    Vec3 hi = -lo;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 gives +x, -y, +z.
        Vec3 p = m.MultiplyPoint(center + Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Bounds takes a centre and half extents, not two corners.
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

namespace {

// A placed box as its centre and three half-edge vectors (a parallelepiped under skewing parents).
struct WorldBox {
    Vec3 centre;
    Vec3 half[3];
};

WorldBox Place(const BoxCollider& b) {
    Mat4 m = b.transform().localToWorldMatrix();
    Vec3 h = b.size * 0.5f;
    return {m.MultiplyPoint(b.center),
            {m.MultiplyVector({h.x, 0, 0}), m.MultiplyVector({0, h.y, 0}), m.MultiplyVector({0, 0, h.z})}};
}

// Half the length of the box's shadow on a unit axis.
float Radius(const WorldBox& b, Vec3 axis) {
    return std::fabs(Vec3::Dot(b.half[0], axis)) + std::fabs(Vec3::Dot(b.half[1], axis)) +
           std::fabs(Vec3::Dot(b.half[2], axis));
}

}  // namespace

bool BoxCollider::Overlaps(const BoxCollider& other) const {
    WorldBox a = Place(*this), b = Place(other);
    Vec3 d = b.centre - a.centre;
    // Separating axes: the face normals of both boxes and the crossings of their edges.
    Vec3 axes[15];
    int n = 0;
    // Crossing two half edges gives the normal of the face they span, even when the box is skewed.
    for (const WorldBox* w : {&a, &b})
        for (int i = 0; i < 3; ++i) axes[n++] = Vec3::Cross(w->half[(i + 1) % 3], w->half[(i + 2) % 3]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes[n++] = Vec3::Cross(a.half[i], b.half[j]);
    for (Vec3 axis : axes) {
        float len = axis.Length();
        if (len < 1e-9f) continue;  // parallel edges, or a flat box: another axis decides
        // Unit length makes the slack below a world distance. Unit boxes with centres 1 apart have
        // radii adding up to 1, so they count as touching.
        axis = axis / len;
        if (std::fabs(Vec3::Dot(d, axis)) > Radius(a, axis) + Radius(b, axis) + 1e-6f) return false;
    }
    return true;
}

RigidBody* BoxCollider::attachedBody() const {
    return gameObject().GetComponentInParent<RigidBody>();
}

}  // namespace engine
