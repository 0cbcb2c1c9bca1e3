/*
 * Turns a mesh and its material into batches by way of remembered inputs. inputs() reads the
 * current state, inputsStamp() hands it to memo_ with the world matrix, and Collect() draws from
 * what memo_ then holds. Draw makes one batch for the whole mesh, and replaces it with one per
 * colour when vertex colours carry adjustments of the picture.
 */
#include "engine/render/mesh_drawer.hpp"

#include <map>
#include <tuple>

#include "engine/render/mesh_effects.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

MeshDrawer::Inputs MeshDrawer::inputs() const {
    Inputs in;
    if (!mesh) return in;
    const Material& mat = drawMaterial();
    const std::shared_ptr<Texture>& picture = mat.mainTexture();
    in.mesh = mesh.get();
    in.meshStamp = mesh->stamp();
    in.material = &mat;
    in.materialStamp = mat.stamp();
    // This is a plain field that takes no stamp when it changes, so it is read separately.
    in.adjustFromVertexColor = mat.adjustFromVertexColor;
    // New pixels in the picture do not move the material's stamp, so its version is watched too.
    in.pictureVersion = picture ? picture->version() : 0;
    return in;
}

uint64_t MeshDrawer::inputsStamp() const {
    return memo_.Stamp(inputs(), [this] { return transform().localToWorldMatrix(); });
}

void MeshDrawer::Collect(DrawSink& out) const {
    // Called to bring memo_ up to date; without it the next line could draw old inputs.
    inputsStamp();
    Draw(memo_.own(), memo_.placed(), out);
}

void MeshDrawer::Draw(const Inputs& in, const Mat4& world, DrawSink& out) {
    if (!in.mesh) return;
    const Mesh& mesh = *in.mesh;
    const std::vector<int>& triangles = mesh.triangles();
    const std::vector<Vec2>& uvs = mesh.uv();
    const std::vector<Color>& colors = mesh.colors();
    if (triangles.empty()) return;
    const size_t count = mesh.vertices().size();
    // These checks come before a batch is added, so a mesh that fails them leaves the sink
    // untouched.
    if ((!uvs.empty() && uvs.size() != count) || (!colors.empty() && colors.size() != count) ||
        triangles.size() % 3 != 0)
        return;
    DrawBatch& b = out.emplace_back();
    // The indices are checked as they are copied (one pass over them, not two); a mesh with one out of
    // range draws nothing.
    b.indices.resize(triangles.size());
    bool inRange = true;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const int t = triangles[i];
        inRange = inRange && static_cast<size_t>(t) < count;  // negatives wrap to huge
        b.indices[i] = t;
    }
    if (!inRange) {
        out.pop_back();
        return;
    }
    const Material& mat = *in.material;
    MeshEffects fx = MeshEffects::For(mat, mesh);
    b.vertices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        DrawVertex& v = b.vertices[i];
        // Bend works on the mesh's own coordinates, before the world matrix.
        v.position = world.MultiplyPoint(fx.Bend(mesh.vertices()[i]));
        if (!uvs.empty()) v.uv = fx.Turn(uvs[i]);
        if (!colors.empty()) v.color = colors[i];
    }
    const std::shared_ptr<Texture>& picture = mat.mainTexture();
    // With no picture or no vertex colours there is nothing to split by, and the whole batch
    // stands.
    if (!in.adjustFromVertexColor || !picture || colors.empty()) return;
    // One batch per look: the triangles of each vertex colour over the picture adjusted by it, with only
    // the vertices they use. The whole mesh's batch gives way to them (taken out first: adding batches may
    // move it).
    std::vector<DrawVertex> vertices = std::move(b.vertices);
    std::vector<int> indices = std::move(b.indices);
    out.pop_back();
    using Key = std::tuple<float, float, float>;
    struct Part {
        // A position and not a pointer, because adding batches may move the earlier ones.
        size_t batch;
        std::vector<int> remap;
    };
    std::map<Key, Part> parts;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // The first corner decides the look of the whole triangle; the other two colours are not
        // read.
        const Color c = colors[static_cast<size_t>(indices[t])];
        // out.size() is the place the new batch is about to take, so it must be read before
        // emplace_back().
        auto [it, fresh] = parts.try_emplace(Key{c.r, c.g, c.b}, Part{out.size(), {}});
        if (fresh) {
            DrawBatch& look = out.emplace_back();
            // A colour of 0.5, 0.5, 0.5 decodes to brightness 0, saturation 1 and contrast 1,
            // which is neutral and gives back the picture itself.
            look.texture = Material::AdjustedTexture(picture, Material::DecodeAdjust(c));
            // Maps mesh vertices to this batch's vertices; -1 means not copied yet.
            it->second.remap.assign(vertices.size(), -1);
        }
        DrawBatch& look = out[it->second.batch];
        for (size_t k = 0; k < 3; ++k) {
            int src = indices[t + k];
            int& dst = it->second.remap[static_cast<size_t>(src)];
            // Triangles of one look share a copied vertex, while a vertex used by two looks is
            // copied into both.
            if (dst < 0) {
                dst = static_cast<int>(look.vertices.size());
                DrawVertex v = vertices[static_cast<size_t>(src)];
                // The colour has already gone into the picture; left in place it would tint the
                // result as well.
                v.color = Color::White();
                look.vertices.push_back(v);
            }
            look.indices.push_back(dst);
        }
    }
}

}  // namespace engine
