// Sprite drawers: a sprite as a quad in the object's plane, tinted, mirrored, around its pivot.
#pragma once

#include <memory>

#include "engine/render/drawer.hpp"

namespace engine {

class SpriteDrawer : public Drawer {
    ENGINE_COMPONENT(SpriteDrawer)
  public:
    std::shared_ptr<Sprite> sprite;  // none: nothing is drawn
    Color color = Color::White();
    bool flipX = false, flipY = false;

    void Collect(DrawSink& out) const override;
};

}  // namespace engine
