/*
 * Cuts a triangle list down to a pie slice around a centre. ClipRadial splits the slice into
 * wedges, ClipHalf trims each triangle to a wedge's two edges, and the remaining polygon is fanned
 * back into triangles.
 */
#include "engine/ui/detail/radial_fill.hpp"

#include <cmath>

namespace engine {

namespace {

DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vec3::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vec2::Lerp(a.uv, b.uv, t)};
}

// Keeps the side where cross(dir, p - c) * sign >= 0.
void ClipHalf(std::vector<DrawVertex>& poly, Vec2 c, Vec2 dir, float sign, std::vector<DrawVertex>& tmp) {
    tmp.clear();
    auto side = [&](const DrawVertex& v) {
        Vec2 d = v.position.xy() - c;
        return sign * (dir.x * d.y - dir.y * d.x);
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        const DrawVertex& a = poly[i];
        const DrawVertex& b = poly[(i + 1) % poly.size()];
        float da = side(a), db = side(b);
        if (da >= 0) tmp.push_back(a);
        // The edge crosses the line: da = 3 and db = -1 put the new corner at t = 0.75. The signs
        // differ, so the divisor is not zero.
        if ((da >= 0) != (db >= 0)) tmp.push_back(Mix(a, b, da / (da - db)));
    }
    poly.swap(tmp);
}

}  // namespace

void ClipRadial(std::vector<DrawVertex>& vertices, std::vector<int>& indices, Vec2 centre, float startDegrees,
                float amount, bool clockwise) {
    // A full amount leaves both lists untouched; zero or less empties them.
    if (amount >= 1) return;
    std::vector<DrawVertex> out;
    std::vector<int> idx;
    if (amount > 0) {
        float sweep = amount * 360.0f;
        // Clockwise from 90 degrees with amount 0.4, the sweep is 144, from is -54, and two wedges
        // of 72 degrees result.
        float from = clockwise ? startDegrees - sweep : startDegrees;  // counter-clockwise from here
        int wedges = static_cast<int>(std::ceil(sweep / 90.0f));
        std::vector<DrawVertex> poly, tmp;
        for (size_t t = 0; t + 2 < indices.size(); t += 3)
            for (int w = 0; w < wedges; ++w) {
                // Wedges of at most 90 degrees are convex: two half-planes cut each one out.
                float a0 = (from + sweep * static_cast<float>(w) / static_cast<float>(wedges)) * kDeg2Rad;
                float a1 = (from + sweep * static_cast<float>(w + 1) / static_cast<float>(wedges)) * kDeg2Rad;
                poly = {vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
                ClipHalf(poly, centre, {std::cos(a0), std::sin(a0)}, 1, tmp);
                ClipHalf(poly, centre, {std::cos(a1), std::sin(a1)}, -1, tmp);
                // Fans out from corner 0; a polygon clipped to fewer than three corners adds
                // nothing.
                for (size_t i = 1; i + 1 < poly.size(); ++i)
                    for (size_t k : {size_t{0}, i, i + 1}) {
                        idx.push_back(static_cast<int>(out.size()));
                        out.push_back(poly[k]);
                    }
            }
    }
    vertices.swap(out);
    indices.swap(idx);
}

}  // namespace engine
