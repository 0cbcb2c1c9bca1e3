#include "engine/render/mesh.hpp"

#include <limits>

namespace engine {

bool Mesh::Valid() const {
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    return true;
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    if (uv.size() != vertices.size()) uv.resize(vertices.size());
    if (colors.size() != vertices.size()) colors.resize(vertices.size(), Color::White());
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    uv.insert(uv.end(), {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}});
    colors.insert(colors.end(), 4, color);
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max()};
    Vec3 hi = -lo;
    for (Vec3 v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts) {
    auto out = std::make_shared<Mesh>();
    for (const Part& p : parts) {
        if (!p.mesh || !p.mesh->Valid()) continue;
        const Mesh& m = *p.mesh;
        int base = static_cast<int>(out->vertices.size());
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            out->vertices.push_back(p.matrix.MultiplyPoint(m.vertices[i]));
            out->uv.push_back(m.uv.empty() ? Vec2{} : m.uv[i]);
            out->colors.push_back(m.colors.empty() ? Color::White() : m.colors[i]);
        }
        for (int t : m.triangles) out->triangles.push_back(base + t);
    }
    return out;
}

}  // namespace engine
