// Art drawers: vector art as a mesh in the world, art units scaled by pixelsPerUnit (as sprites are).
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/render/drawer.hpp"

namespace engine {

class ArtDrawer : public Drawer {
    ENGINE_COMPONENT(ArtDrawer)
  public:
    std::shared_ptr<Art> art;
    Color color = Color::White();  // multiplies the art's own colours
    float pixelsPerUnit = 100;
    bool flipX = false;

    void Collect(std::vector<DrawBatch>& out) const override;
};

}  // namespace engine
