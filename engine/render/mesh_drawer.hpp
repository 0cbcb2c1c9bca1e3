// Mesh drawers: a mesh (positions in the object's space, texture coordinates, vertex colours) drawn
// with the drawer's material; the material's main texture offset and scale move the coordinates, and its
// bend and swirl parameters shape it (mesh_effects.hpp).
#pragma once

#include <memory>

#include "engine/render/drawer.hpp"
#include "engine/render/drawer_inputs.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class MeshDrawer : public Drawer {
    ENGINE_COMPONENT(MeshDrawer)
  public:
    std::shared_ptr<Mesh> mesh;  // none or invalid: nothing is drawn

    void Collect(DrawSink& out) const override;
    uint64_t inputsStamp() const override;

  private:
    // The mesh and material by stamp, and the picture by version (vertex colours adjust copies of it).
    struct Inputs {
        const Mesh* mesh = nullptr;
        uint64_t meshStamp = 0;
        const Material* material = nullptr;
        uint64_t materialStamp = 0;
        bool adjustFromVertexColor = false;
        uint64_t pictureVersion = 0;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    static void Draw(const Inputs& in, const Mat4& world, DrawSink& out);
    InputsMemo<Inputs, Mat4> memo_;
};

}  // namespace engine
