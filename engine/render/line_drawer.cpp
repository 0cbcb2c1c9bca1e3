/*
 * Turns a row of points into one strip, two vertices per point, pushed out to either side of the
 * line in the x-y plane. inputsStamp() copies the public fields, points and world matrix when they
 * differ, and Collect builds from those copies alone, so the stamp and the strip agree.
 */
#include "engine/render/line_drawer.hpp"

#include <cmath>

#include "engine/core/change_stamp.hpp"
#include "engine/core/placement.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

uint64_t LineDrawer::inputsStamp() const {
    const Fields now = fields();
    bool changed = stamp_ == 0 || !(now == fields_) || points != points_;
    if (changed) {
        fields_ = now;
        points_.assign(points.begin(), points.end());  // in the room it has
    }
    if (stamp_ == 0 || placedAt_ != PlacementEpoch()) {
        placedAt_ = PlacementEpoch();
        const Mat4 world = transform().localToWorldMatrix();
        if (!(world == world_)) {
            world_ = world;
            // The matrix is kept even for world-space points, but a move asks for a new stamp only
            // when the points are in the object's space.
            changed = changed || !fields_.useWorldSpace;
        }
    }
    if (changed) stamp_ = NextChangeStamp();
    return stamp_;
}

void LineDrawer::Collect(DrawSink& out) const {
    // Called for its side effect: it refreshes the copies read below.
    inputsStamp();
    if (points_.size() < 2) return;
    const Fields& f = fields_;
    // Scratch kept between frames: drawing allocates nothing once it has grown.
    static thread_local std::vector<Vec3> p;
    static thread_local std::vector<float> dist;
    p.assign(points_.begin(), points_.end());
    if (!f.useWorldSpace)
        for (Vec3& q : p) q = world_.MultiplyPoint(q);
    dist.assign(p.size(), 0);
    for (size_t i = 1; i < p.size(); ++i) dist[i] = dist[i - 1] + Vec3::Distance(p[i - 1], p[i]);
    // Points all in one place have no length; dividing by 1 instead gives t = 0 throughout.
    float total = dist.back() > 1e-6f ? dist.back() : 1.0f;
    DrawBatch& b = out.emplace_back();
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 dIn = i > 0 ? (p[i].xy() - p[i - 1].xy()).Normalized() : Vec2{};
        Vec2 dOut = i + 1 < p.size() ? (p[i + 1].xy() - p[i].xy()).Normalized() : Vec2{};
        Vec2 dir = (dIn + dOut).Normalized();
        // Where the line doubles back the two directions cancel, so the outgoing one is used; a
        // point with no direction at all takes +x.
        if (dir == Vec2{}) dir = dOut == Vec2{} ? (dIn == Vec2{} ? Vec2{1, 0} : dIn) : dOut;
        Vec2 n{-dir.y, dir.x};
        // Mitre: keep the strip's width across sharp bends, up to twice the width.
        float cosHalf = dIn == Vec2{} || dOut == Vec2{} ? 1.0f : Vec2::Dot(n, Vec2{-dIn.y, dIn.x});
        // A right-angle bend has a half angle of 45 degrees, so the side offset grows by 1 /
        // 0.707, about 1.41.
        float mitre = 1.0f / std::max(0.5f, std::fabs(cosHalf));
        float t = dist[i] / total;
        float half = Lerp(f.startWidth, f.endWidth, t) * 0.5f * mitre;
        Color c = Color::Lerp(f.startColor, f.endColor, t);
        float u = f.textureMode == LineTexture::Tile ? dist[i] * f.textureScale : t;
        Vec3 off{n.x * half, n.y * half, 0};
        b.vertices.push_back({p[i] + off, c, {u, 1}});
        b.vertices.push_back({p[i] - off, c, {u, 0}});
        if (i > 0) {
            int k = static_cast<int>(2 * i);
            // Even indices lie left of the line, odd ones right. The first segment gives triangles
            // 0, 1, 3 and 0, 3, 2.
            b.indices.insert(b.indices.end(), {k - 2, k - 1, k + 1, k - 2, k + 1, k});
        }
    }
}

}  // namespace engine
