// Repeating textures on a back-end that takes texture coordinates only in 0..1: every triangle is
// cut along the integer lines of u and v, and each piece is moved into the 0..1 cell.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct ScreenVertex {
    float x = 0, y = 0;
    Color color;
    float u = 0, v = 0;
};

// Replaces vertices/indices by pieces whose uvs lie in 0..1 (three vertices per piece-triangle).
// A triangle spanning more than maxCells cells is drawn with its uvs clamped instead.
void SplitForRepeat(std::vector<ScreenVertex>& vertices, std::vector<int>& indices, int maxCells = 4096);

}  // namespace engine
