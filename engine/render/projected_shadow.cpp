/*
 * Builds the ellipse from a centre vertex and two rings, solid up to the inner ring and fading to
 * clear at the outer one. Collect draws from the inputs and matrix held in memo_, not from the
 * live fields.
 */
#include "engine/render/projected_shadow.hpp"

#include <cmath>

#include "engine/scene/transform.hpp"

namespace engine {

ProjectedShadow::Inputs ProjectedShadow::inputs() const {
    return {size, color, opacity};
}

uint64_t ProjectedShadow::inputsStamp() const {
    return memo_.Stamp(inputs(), [this] { return transform().localToWorldMatrix(); });
}

void ProjectedShadow::Collect(DrawSink& out) const {
    // Called for its effect on memo_, which the next line reads; the stamp itself is dropped.
    inputsStamp();
    Draw(memo_.own(), memo_.placed(), out);
}

void ProjectedShadow::Draw(const Inputs& in, const Mat4& world, DrawSink& out) {
    const Color color = in.color;
    const Vec2 size = in.size;
    float a = color.a * Clamp01(in.opacity);
    if (a <= 0) return;
    constexpr int kSegments = 24;
    constexpr float kCore = 0.55f;  // the even part, as a fraction of the radius
    const Mat4& m = world;
    // The rim keeps the colour and loses only its alpha, so the fade changes opacity alone.
    Color solid{color.r, color.g, color.b, a}, clear{color.r, color.g, color.b, 0};
    DrawBatch& b = out.emplace_back();
    b.vertices.push_back({m.MultiplyPoint({0, 0, 0}), solid, {}});
    for (int ring = 0; ring < 2; ++ring) {
        float r = ring == 0 ? kCore : 1.0f;
        for (int i = 0; i < kSegments; ++i) {
            float t = 2 * kPi * static_cast<float>(i) / kSegments;
            Vec3 p{0.5f * size.x * r * std::cos(t), 0.5f * size.y * r * std::sin(t), 0};
            b.vertices.push_back({m.MultiplyPoint(p), ring == 0 ? solid : clear, {}});
        }
    }
    for (int i = 0; i < kSegments; ++i) {
        int j = (i + 1) % kSegments;
        // Vertex 0 is the centre, 1 to 24 the inner ring and 25 to 48 the outer. At i = 23, j
        // wraps to 0, so in1 is 1 and out1 is 25.
        int in0 = 1 + i, in1 = 1 + j, out0 = 1 + kSegments + i, out1 = 1 + kSegments + j;
        b.indices.insert(b.indices.end(), {0, in0, in1, in0, out0, out1, in0, out1, in1});
    }
}

}  // namespace engine
