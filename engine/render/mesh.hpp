// Meshes: positions, texture coordinates, vertex colours and triangles (three indices each), and
// combining several meshes (each under its own matrix) into one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;        // empty, or one per vertex
    std::vector<Color> colors;   // empty (white), or one per vertex
    std::vector<int> triangles;  // indices into vertices, three per triangle

    void Clear() { *this = Mesh{}; }
    // False when an index is out of range or the attribute arrays do not match the vertices.
    bool Valid() const;
    // Adds a quad (a, b, c, d counter-clockwise) with uvs (0,0) (1,0) (1,1) (0,1).
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = Color::White());
    Bounds bounds() const;

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Mat4 matrix;  // applied to the part's positions
    };
    // One mesh holding every part (missing uvs become (0,0), missing colours white).
    static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts);
};

}  // namespace engine
