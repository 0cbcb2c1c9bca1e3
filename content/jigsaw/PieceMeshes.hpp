// Jigsaw piece meshes: the unit cell of the picture with a round knob or socket on each inner edge, and
// a thin dark rim just outside the outline so that pieces read as pieces. Texture coordinates follow the
// picture (0..1 over the cell, beyond it over the knobs and the rim). The mesh is laid out mirrored in x
// (x = 0.5 - u, y = v - 0.5), because the board shows pieces at scale (-s, s, s).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace content {

// Edge shapes in the order left, up, right, bottom: 0 flat, 1 knob, -1 socket.
struct PieceEdges {
    int left = 0, up = 0, right = 0, bottom = 0;
};

inline constexpr float kKnobReach = 0.265f;  // how far a knob sticks out of the cell
inline constexpr float kPieceRim = 0.022f;   // width of the dark rim
// The outline in picture coordinates, counter-clockwise from the bottom-left corner.
std::vector<engine::Vec2> PieceOutline(const PieceEdges& edges);
// The cached mesh of a shape (shared: copy before changing it).
std::shared_ptr<const engine::Mesh> PieceMesh(const PieceEdges& edges);

}  // namespace content
