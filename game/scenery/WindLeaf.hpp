// Bending grass or foliage: feeds its own material's "BendScale" a slow swing for the bending look
// the material's drawing gives it.
#pragma once

#include <memory>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace game {

class WindLeaf : public engine::Component {
    ENGINE_COMPONENT(WindLeaf)
  public:
    static constexpr const char* kBendScale = "BendScale";

    std::shared_ptr<engine::Material> _mat;
    float bendScale = 0;
    float time = 0;
    float power = 0.1f;
    float bendMultiplier = 0.3f;

  protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
