#include "engine/art/art_drawer.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

void ArtDrawer::Collect(std::vector<DrawBatch>& out) const {
    if (!art) return;
    const Mesh& m = *art->mesh();
    if (m.triangles.empty()) return;
    float k = 1.0f / (pixelsPerUnit > 0 ? pixelsPerUnit : 100);
    Mat4 mat = transform().localToWorldMatrix();
    DrawBatch b;
    b.vertices.resize(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vec3 p = m.vertices[i] * k;
        if (flipX) p.x = -p.x;
        b.vertices[i] = {mat.MultiplyPoint(p), m.colors[i] * color, m.uv[i]};
    }
    b.indices = m.triangles;
    out.push_back(std::move(b));
}

}  // namespace engine
