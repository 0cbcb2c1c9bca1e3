/*
 * Implements change tracking, checking, building and merging of meshes. AddQuad and Combine write
 * through Edit(), so the stamp moves before the contents do. Editing does not check that the
 * arrays agree, so Combine asks Valid() about each part before copying it.
 */
#include "engine/render/mesh.hpp"

#include <limits>

#include "engine/core/change_stamp.hpp"

namespace engine {

Mesh::Mesh() : stamp_(NextChangeStamp()) {}

Mesh::Data& Mesh::Edit() {
    // The stamp is taken when access is given, whether or not the caller then changes anything.
    stamp_ = NextChangeStamp();
    return data_;
}

bool Mesh::Valid() const {
    const Data& d = data_;
    if (!d.uv.empty() && d.uv.size() != d.vertices.size()) return false;
    if (!d.colors.empty() && d.colors.size() != d.vertices.size()) return false;
    if (d.triangles.size() % 3 != 0) return false;
    for (int i : d.triangles)
        if (i < 0 || static_cast<size_t>(i) >= d.vertices.size()) return false;
    return true;
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Data& m = Edit();
    // Earlier vertices may lack uvs or colours. Filling those first keeps the new entries in line
    // with the new vertices.
    if (m.uv.size() != m.vertices.size()) m.uv.resize(m.vertices.size());
    if (m.colors.size() != m.vertices.size()) m.colors.resize(m.vertices.size(), Color::White());
    int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.uv.insert(m.uv.end(), {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}});
    m.colors.insert(m.colors.end(), 4, color);
    // Both triangles share the diagonal from a to c; with base 4 they are 4, 5, 6 and 4, 6, 7.
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Bounds Mesh::bounds() const {
    // Without this an empty mesh would return the inside-out starting box.
    if (data_.vertices.empty()) return {};
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max()};
    Vec3 hi = -lo;
    for (Vec3 v : data_.vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    // Centre and half size: x from 2 to 6 gives 4 and 2.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts) {
    auto out = std::make_shared<Mesh>();
    Data& o = out->Edit();
    for (const Part& p : parts) {
        // A skipped part leaves no gap, as base is read from the output's own size.
        if (!p.mesh || !p.mesh->Valid()) continue;
        const Mesh& m = *p.mesh;
        int base = static_cast<int>(o.vertices.size());
        for (size_t i = 0; i < m.vertices().size(); ++i) {
            o.vertices.push_back(p.matrix.MultiplyPoint(m.vertices()[i]));
            o.uv.push_back(m.uv().empty() ? Vec2{} : m.uv()[i]);
            o.colors.push_back(m.colors().empty() ? Color::White() : m.colors()[i]);
        }
        // After a part of four vertices, the next part's index 0 becomes 4.
        for (int t : m.triangles()) o.triangles.push_back(base + t);
    }
    return out;
}

}  // namespace engine
