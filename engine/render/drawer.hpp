// Drawers: components that give the renderer triangles. Each has a material, a sorting layer and an
// order within it; the renderer draws by layer, then order, then distance (farther first), then the
// object tree's order. World drawers give world positions; overlay drawers (the interface) give
// screen pixels from the lower-left and are drawn after every camera, above the world.
#pragma once

#include <cstdint>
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

class Art;
class ArtImage;

// A pie-slice cut the frame builder applies to a batch (interface images filled radially).
struct RadialCut {
    bool active = false;
    Vec2 centre;
    float startDegrees = 0, amount = 1;
    bool clockwise = true;
};

struct DrawBatch {
    std::shared_ptr<Texture> texture;  // none: the material's main texture (or plain colour)
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;    // three per triangle
    bool materialUv = true;      // apply the material's main texture offset and scale
    bool tintByMaterial = true;  // multiply by the material's "_Color"
    // Art drawn once: vertices are the art box's corners (lower-left, lower-right, upper-right,
    // upper-left) tinted by the drawer; the frame builder shows the art's picture at the size the
    // corners take on screen, or its triangles when no picture serves (see ArtImage).
    const Art* art = nullptr;
    ArtImage* artImage = nullptr;
    RadialCut radial;
};

// Where drawers put what they draw. Batches and their buffers are recycled from frame to frame, so
// emplace_back() in steady state allocates nothing.
class DrawSink {
  public:
    DrawBatch& emplace_back();
    void push_back(DrawBatch&& b) { emplace_back() = std::move(b); }
    void pop_back() { --used_; }
    void clear() { used_ = 0; }
    // Becomes a copy of other's batches in its own buffers (they keep their room, so in steady state
    // this allocates nothing, where a swap would hand buffers from drawer to drawer).
    void AssignFrom(const DrawSink& other);
    size_t size() const { return used_; }
    bool empty() const { return used_ == 0; }
    DrawBatch& operator[](size_t i) { return batches_[i]; }
    const DrawBatch& operator[](size_t i) const { return batches_[i]; }
    DrawBatch& back() { return batches_[used_ - 1]; }
    DrawBatch* begin() { return batches_.data(); }
    DrawBatch* end() { return batches_.data() + used_; }
    const DrawBatch* begin() const { return batches_.data(); }
    const DrawBatch* end() const { return batches_.data() + used_; }

  private:
    std::vector<DrawBatch> batches_;
    size_t used_ = 0;
};

// Sorting layers in drawing order; "Default" is always there. Unknown names join at the end.
class SortingLayers {
  public:
    static void Define(const std::vector<std::string>& namesInOrder);
    static int Order(const std::string& name);
    static void Reset();
    // Changes whenever the order of names changes (drawers keep their layer's place until then).
    static uint64_t generation();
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
    virtual void Collect(DrawSink& out) const = 0;
    // A number that changes whenever what Collect gives may change (see drawer_inputs.hpp); the frame
    // builder collects again only when it moved. 0: no such number, so it collects every frame.
    virtual uint64_t inputsStamp() const { return 0; }
    virtual bool isOverlay() const { return false; }
    // Overlay drawers: the canvas order they draw in.
    virtual int overlayOrder() const { return 0; }
    bool GetDrawnBounds(Bounds& out) const override;
    // A world drawer adds "sorting": [its layer's place, its order] (the highest of the object's), so that
    // a check can tell what is drawn over what.
    void DescribeForDump(Json& object) const override;
    // The place of sortingLayer in SortingLayers' order, remembered until the name or the order changes.
    int sortingLayerOrder() const;

  private:
    const Material* instance_ = nullptr;  // the copy materialInstance() made
    mutable std::string layerName_;
    mutable int layerOrder_ = 0;
    mutable uint64_t layerGeneration_ = 0;
};

}  // namespace engine
