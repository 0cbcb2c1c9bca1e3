#include "engine/render/mesh_drawer.hpp"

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
    out.push_back(std::move(b));
}

}  // namespace engine
