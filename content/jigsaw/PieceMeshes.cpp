#include "content/jigsaw/PieceMeshes.hpp"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/art/art.hpp"

namespace content {

using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;
const engine::Color kRim = engine::Color::FromHex("#24345c");

// One edge's profile from its start to its end, along t in [0, 1] with offsets along the outward
// normal: flat, or a neck that widens into a round head. Symmetric in t, so a knob traced one way fits
// the socket traced the other way.
std::vector<Vec2> Profile(int shape) {
    std::vector<Vec2> p{{0, 0}};
    if (shape != 0) {
        const float s = static_cast<float>(shape);
        const Vec2 c{0.5f, 0.16f};
        const float r = 0.105f;
        const float a0 = 235 * kPi / 180, a1 = -55 * kPi / 180;
        p.push_back({0.35f, 0});
        p.push_back({0.405f, 0.012f * s});
        p.push_back({0.435f, 0.04f * s});
        const int steps = 14;
        for (int i = 0; i <= steps; ++i) {
            float a = a0 + (a1 - a0) * static_cast<float>(i) / steps;
            p.push_back({c.x + r * std::cos(a), (c.y + r * std::sin(a)) * s});
        }
        p.push_back({0.565f, 0.04f * s});
        p.push_back({0.595f, 0.012f * s});
        p.push_back({0.65f, 0});
    }
    return p;  // the edge's end point belongs to the next edge
}

}  // namespace

std::vector<Vec2> PieceOutline(const PieceEdges& e) {
    struct Side {
        Vec2 from, dir, out;
        int shape;
    };
    const Side sides[4] = {{{0, 0}, {1, 0}, {0, -1}, e.bottom},
                           {{1, 0}, {0, 1}, {1, 0}, e.right},
                           {{1, 1}, {-1, 0}, {0, 1}, e.up},
                           {{0, 1}, {0, -1}, {-1, 0}, e.left}};
    std::vector<Vec2> outline;
    for (const Side& side : sides)
        for (Vec2 q : Profile(side.shape)) outline.push_back(side.from + side.dir * q.x + side.out * q.y);
    return outline;
}

std::shared_ptr<const engine::Mesh> PieceMesh(const PieceEdges& e) {
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<const engine::Mesh>> cache;
    auto key = std::make_tuple(e.left, e.up, e.right, e.bottom);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const std::vector<Vec2> outline = PieceOutline(e);
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Mesh::Data& shape = mesh->Edit();
    auto add = [&](Vec2 uv, engine::Color c) {
        shape.vertices.push_back({0.5f - uv.x, uv.y - 0.5f, 0});
        shape.uv.push_back(uv);
        shape.colors.push_back(c);
        return static_cast<int>(shape.vertices.size()) - 1;
    };
    for (Vec2 p : outline) add(p, engine::Color::White());
    for (int i : engine::TriangulatePolygon(outline)) shape.triangles.push_back(i);

    // The rim: a strip just outside the outline, each point pushed out along its corner's normal.
    const int n = static_cast<int>(outline.size());
    std::vector<int> inner(n), outer(n);
    for (int i = 0; i < n; ++i) {
        Vec2 prev = outline[(i + n - 1) % n], next = outline[(i + 1) % n];
        Vec2 d = (next - prev).Normalized();
        Vec2 normal{d.y, -d.x};  // counter-clockwise outline: outward is to the right of the way
        inner[i] = add(outline[i], kRim);
        outer[i] = add(outline[i] + normal * kPieceRim, kRim);
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        shape.triangles.insert(shape.triangles.end(),
                               {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
    }
    cache[key] = mesh;
    return mesh;
}

}  // namespace content
