// Sprite drawers: a sprite as a quad in the object's plane, tinted, mirrored, around its pivot.
#pragma once

#include <memory>

#include "engine/render/drawer.hpp"
#include "engine/render/drawer_inputs.hpp"

namespace engine {

class SpriteDrawer : public Drawer {
    ENGINE_COMPONENT(SpriteDrawer)
  public:
    std::shared_ptr<Sprite> sprite;  // none: nothing is drawn
    Color color = Color::White();
    bool flipX = false, flipY = false;

    void Collect(DrawSink& out) const override;
    uint64_t inputsStamp() const override;

  private:
    struct Fields {
        Color color;
        bool flipX = false, flipY = false;
        bool operator==(const Fields&) const = default;
    };
    using Inputs = WithSprite<Fields>;
    Inputs::Reading inputs() const;
    static void Draw(const Inputs& in, const Mat4& world, DrawSink& out);
    InputsMemo<Inputs, Mat4> memo_;
};

}  // namespace engine
