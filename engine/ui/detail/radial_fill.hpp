// Radial fill: keeps the part of a picture's triangles inside a pie slice around a centre, from a
// start angle sweeping amount x 360 degrees (the look of a clock hand going round).
#pragma once

#include <vector>

#include "engine/render/drawer.hpp"

namespace engine {

// startDegrees: 0 = right, 90 = up. Triangles are cut in the x-y plane; other attributes follow.
void ClipRadial(std::vector<DrawVertex>& vertices, std::vector<int>& indices, Vec2 centre, float startDegrees,
                float amount, bool clockwise);

}  // namespace engine
