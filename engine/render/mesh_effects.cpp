/*
 * Turns a material's bend and swirl parameters into a small value that For fills once and that
 * then maps vertices. Bend shifts positions and Turn rotates texture coordinates; each returns its
 * input unchanged while its effect is off.
 */
#include "engine/render/mesh_effects.hpp"

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

MeshEffects MeshEffects::For(const Material& material, const Mesh& mesh) {
    MeshEffects fx;
    if (material.HasProperty(kBendScale) && !mesh.vertices().empty()) {
        Bounds b = mesh.bounds();
        float height = 2 * b.extents.y;
        // Bend divides by this height, so a flat mesh stays unbent.
        if (height > 1e-6f) {
            fx.bend_ = true;
            fx.foot_ = b.center.y - b.extents.y;
            fx.height_ = height;
            fx.lean_ = material.GetFloat(kBendScale) - 0.5f;
        }
    }
    if (material.HasProperty(kRotateSin) || material.HasProperty(kRotateCos)) {
        fx.turn_ = true;
        fx.sin_ = material.GetFloat(kRotateSin, 0);
        fx.cos_ = material.GetFloat(kRotateCos, 1);
    }
    return fx;
}

Vec3 MeshEffects::Bend(Vec3 v) const {
    if (!bend_) return v;
    // With lean_ 0.5 and height_ 2, a vertex halfway up has k = 0.5 and moves 0.5 × 2 × 0.25 =
    // 0.25.
    float k = (v.y - foot_) / height_;
    return {v.x + lean_ * height_ * k * k, v.y, v.z};
}

Vec2 MeshEffects::Turn(Vec2 uv) const {
    if (!turn_) return uv;
    float x = uv.x - 0.5f, y = uv.y - 0.5f;
    return {0.5f + cos_ * x - sin_ * y, 0.5f + sin_ * x + cos_ * y};
}

}  // namespace engine
