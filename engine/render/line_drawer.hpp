// Line drawers: a strip through points, facing the viewer (built in the x-y plane), with widths and
// colours blended from start to end. The texture runs along the line: stretched once over its length,
// or repeated every 1/textureScale world units (Tile); the material's texture scale multiplies both.
#pragma once

#include <vector>

#include "engine/render/drawer.hpp"

namespace engine {

enum class LineTexture { Stretch, Tile };

class LineDrawer : public Drawer {
    ENGINE_COMPONENT(LineDrawer)
  public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;  // false: points are in the object's space
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    LineTexture textureMode = LineTexture::Stretch;
    float textureScale = 1;  // Tile: repeats per world unit

    void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
    int positionCount() const { return static_cast<int>(points.size()); }
    void SetWidth(float w) { startWidth = endWidth = w; }

    void Collect(DrawSink& out) const override;
    // Moves when the points or any field change, or (for points in the object's space) the object moves.
    uint64_t inputsStamp() const override;

  private:
    struct Fields {
        bool useWorldSpace = true;
        float startWidth = 0, endWidth = 0;
        Color startColor, endColor;
        LineTexture textureMode = LineTexture::Stretch;
        float textureScale = 1;
        bool operator==(const Fields&) const = default;
    };
    Fields fields() const {
        return {useWorldSpace, startWidth, endWidth, startColor, endColor, textureMode, textureScale};
    }
    // The inputs the stamp stands for; the strip is made from these.
    mutable Fields fields_;
    mutable std::vector<Vec3> points_;
    mutable Mat4 world_;
    mutable uint64_t placedAt_ = 0, stamp_ = 0;
};

}  // namespace engine
