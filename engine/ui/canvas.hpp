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
    int sortingOrder = 0;  // canvases draw in increasing order

    Vec2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Instead: the largest scale at which the whole reference rectangle fits on the screen.
    bool fitInside() const { return fitInside_; }
    // Each moves the placement epoch (PlacementEpoch): every rectangle under the canvas moves with it.
    void SetReferenceResolution(Vec2 r);
    void SetMatchWidthOrHeight(float m);
    void SetFitInside(bool on);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units (the screen divided by the scale).
    Vec2 size() const;

  private:
    Vec2 referenceResolution_{1920, 1080};
    float matchWidthOrHeight_ = 0.5f;
    bool fitInside_ = false;
    // The last scale, kept while the placement epoch stands (the screen's size and the settings above
    // move it; the interface asks for the scale many times a frame).
    mutable float keptScale_ = 1;
    mutable uint64_t keptAt_ = 0;
};

}  // namespace engine
