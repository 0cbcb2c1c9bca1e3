// What an animation colours: anything drawn with a tint (sprites, meshes, texts, images) implements
// this beside being a component, so clips can fade and tint it without knowing the drawer.
#pragma once

#include "engine/core/math.hpp"

namespace engine {

class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace engine
