// Drawers: components that give the renderer triangles. Each has a material, a sorting layer and an
// order within it; the renderer draws by layer, then order, then distance (farther first), then the
// object tree's order. World drawers give world positions; overlay drawers (the interface) give
// screen pixels from the lower-left and are drawn after every camera, above the world.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct DrawVertex {
    Vec3 position;
    Color color = Color::White();
    Vec2 uv;
};

struct DrawBatch {
    std::shared_ptr<Texture> texture;  // none: the material's main texture (or plain colour)
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;    // three per triangle
    bool materialUv = true;      // apply the material's main texture offset and scale
    bool tintByMaterial = true;  // multiply by the material's "_Color"
};

// Sorting layers in drawing order; "Default" is always there. Unknown names join at the end.
class SortingLayers {
  public:
    static void Define(const std::vector<std::string>& namesInOrder);
    static int Order(const std::string& name);
    static void Reset();
};

class Drawer : public Component {
  public:
    std::shared_ptr<Material> material;  // shared between drawers until materialInstance() is asked for
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // This drawer's own copy of its material (made on first use and again after material is replaced,
    // so changes through it touch only this drawer).
    Material& materialInstance();
    const Material& drawMaterial() const { return material ? *material : *Material::Default(); }

    // Appends what to draw this frame.
    virtual void Collect(std::vector<DrawBatch>& out) const = 0;
    virtual bool isOverlay() const { return false; }
    // Overlay drawers: the canvas order they draw in.
    virtual int overlayOrder() const { return 0; }
    bool GetDrawnBounds(Bounds& out) const override;

  private:
    const Material* instance_ = nullptr;  // the copy materialInstance() made
};

}  // namespace engine
