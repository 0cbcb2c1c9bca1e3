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
};

}  // namespace engine
