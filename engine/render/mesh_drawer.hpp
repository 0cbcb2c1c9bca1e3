// Mesh drawers: a mesh (positions in the object's space, texture coordinates, vertex colours) drawn
// with the drawer's material; the material's main texture offset and scale move the coordinates, and its
// bend and swirl parameters shape it (mesh_effects.hpp).
#pragma once

#include <memory>

#include "engine/render/drawer.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class MeshDrawer : public Drawer {
    ENGINE_COMPONENT(MeshDrawer)
  public:
    std::shared_ptr<Mesh> mesh;  // none or invalid: nothing is drawn

    void Collect(std::vector<DrawBatch>& out) const override;
};

}  // namespace engine
