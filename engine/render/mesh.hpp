// Meshes: positions, texture coordinates, vertex colours and triangles (three indices each), and
// combining several meshes (each under its own matrix) into one. Every change goes through Edit(), which
// takes a new stamp: drawers showing the mesh compare the stamp instead of the contents.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Mesh {
  public:
    struct Data {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uv;        // empty, or one per vertex
        std::vector<Color> colors;   // empty (white), or one per vertex
        std::vector<int> triangles;  // indices into vertices, three per triangle
    };

    Mesh();

    const std::vector<Vec3>& vertices() const { return data_.vertices; }
    const std::vector<Vec2>& uv() const { return data_.uv; }
    const std::vector<Color>& colors() const { return data_.colors; }
    const std::vector<int>& triangles() const { return data_.triangles; }
    // The contents to change, stamped as changed. Ask again for each change: a reference kept from an
    // earlier frame changes the mesh unseen.
    Data& Edit();
    // Equal stamps: equal contents (a copy keeps its original's stamp).
    uint64_t stamp() const { return stamp_; }

    void Clear() { Edit() = Data{}; }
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

  private:
    Data data_;
    uint64_t stamp_;
};

}  // namespace engine
