// Canvases: the root of an interface drawn in screen space, above the world. Sizes under a canvas are
// in canvas units, scaled from a reference resolution: the scale blends (in log space) between
// matching the screen's width (0) and its height (1).
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
  public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    // Instead: the largest scale at which the whole reference rectangle fits on the screen.
    bool fitInside = false;
    int sortingOrder = 0;  // canvases draw in increasing order

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units (the screen divided by the scale).
    Vec2 size() const;

  private:
    // The last scale and what it was worked out from (the interface asks for it many times a frame).
    struct Kept {
        float w = -1, h = -1;
        Vec2 reference;
        float match = 0;
        bool fitInside = false;
        float scale = 1;
    };
    mutable Kept kept_;
};

}  // namespace engine
