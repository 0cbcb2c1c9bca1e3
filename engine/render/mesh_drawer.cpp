#include "engine/render/mesh_drawer.hpp"

#include <map>
#include <tuple>

#include "engine/render/mesh_effects.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

void MeshDrawer::Collect(std::vector<DrawBatch>& out) const {
    if (!mesh || mesh->triangles.empty() || !mesh->Valid()) return;
    Mat4 m = transform().localToWorldMatrix();
    MeshEffects fx = MeshEffects::For(drawMaterial(), *mesh);
    DrawBatch b;
    b.vertices.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        DrawVertex& v = b.vertices[i];
        v.position = m.MultiplyPoint(fx.Bend(mesh->vertices[i]));
        if (!mesh->uv.empty()) v.uv = fx.Turn(mesh->uv[i]);
        if (!mesh->colors.empty()) v.color = mesh->colors[i];
    }
    b.indices = mesh->triangles;
    const Material& mat = drawMaterial();
    std::shared_ptr<Texture> picture = mat.mainTexture();
    if (!mat.adjustFromVertexColor || !picture || mesh->colors.empty()) {
        out.push_back(std::move(b));
        return;
    }
    // One batch per look: the triangles of each vertex colour over the picture adjusted by it, with only
    // the vertices they use.
    using Key = std::tuple<float, float, float>;
    struct Part {
        size_t batch;
        std::vector<int> remap;
    };
    std::map<Key, Part> parts;
    for (size_t t = 0; t + 2 < b.indices.size(); t += 3) {
        const Color c = mesh->colors[static_cast<size_t>(b.indices[t])];
        auto [it, fresh] = parts.try_emplace(Key{c.r, c.g, c.b}, Part{out.size(), {}});
        if (fresh) {
            DrawBatch look;
            look.texture = Material::AdjustedTexture(picture, Material::DecodeAdjust(c));
            out.push_back(std::move(look));
            it->second.remap.assign(b.vertices.size(), -1);
        }
        DrawBatch& look = out[it->second.batch];
        for (size_t k = 0; k < 3; ++k) {
            int src = b.indices[t + k];
            int& dst = it->second.remap[static_cast<size_t>(src)];
            if (dst < 0) {
                dst = static_cast<int>(look.vertices.size());
                DrawVertex v = b.vertices[static_cast<size_t>(src)];
                v.color = Color::White();
                look.vertices.push_back(v);
            }
            look.indices.push_back(dst);
        }
    }
}

}  // namespace engine
