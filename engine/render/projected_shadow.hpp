// Projected shadows: a soft dark ellipse on the ground under an object, drawn in the shadow object's
// own x-y plane, with an opacity its owner can fade. The core is even and the edge fades out.
#pragma once

#include "engine/render/drawer.hpp"
#include "engine/render/drawer_inputs.hpp"

namespace engine {

class ProjectedShadow : public Drawer {
    ENGINE_COMPONENT(ProjectedShadow)
  public:
    Vec2 size{2, 0.5f};  // world units across and deep
    Color color = {0.05f, 0.1f, 0.2f, 0.35f};
    float opacity = 1;  // multiplies the colour's alpha

    void Collect(DrawSink& out) const override;
    uint64_t inputsStamp() const override;

  private:
    struct Inputs {
        Vec2 size;
        Color color;
        float opacity = 1;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    static void Draw(const Inputs& in, const Mat4& world, DrawSink& out);
    InputsMemo<Inputs, Mat4> memo_;
};

}  // namespace engine
