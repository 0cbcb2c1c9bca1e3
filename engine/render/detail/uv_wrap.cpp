/*
 * SplitForRepeat takes a triangle's texture box, walks the unit cells it covers column by column,
 * and within each column row by row. Clip trims a polygon to one side of a line at a time, and
 * Emit turns what remains into separate triangles. The pieces gather in new arrays that replace
 * the caller's at the very end, so the input stays readable throughout.
 */
#include "engine/render/detail/uv_wrap.hpp"

#include <cmath>

namespace engine {

namespace {

ScreenVertex Mix(const ScreenVertex& a, const ScreenVertex& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Color::Lerp(a.color, b.color, t), Lerp(a.u, b.u, t),
            Lerp(a.v, b.v, t)};
}

// Keeps the part of poly where sign * (coord - limit) >= 0.
void Clip(std::vector<ScreenVertex>& poly, bool onU, float limit, float sign,
          std::vector<ScreenVertex>& tmp) {
    tmp.clear();
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const ScreenVertex& a = poly[i];
        const ScreenVertex& b = poly[(i + 1) % n];
        float da = sign * ((onU ? a.u : a.v) - limit), db = sign * ((onU ? b.u : b.v) - limit);
        if (da >= 0) tmp.push_back(a);
        // The edge crosses the limit, so da and db differ and the division is sound: da = 1 and db
        // = -3 give t = 0.25. A corner exactly on the line can come out twice, which adds a flat
        // triangle at most.
        if ((da >= 0) != (db >= 0)) tmp.push_back(Mix(a, b, da / (da - db)));
    }
    // Trading buffers returns the result in poly and leaves the old storage in tmp for the next
    // cut.
    poly.swap(tmp);
}

void Emit(const std::vector<ScreenVertex>& poly, float du, float dv, std::vector<ScreenVertex>& out,
          std::vector<int>& idx) {
    if (poly.size() < 3) return;
    // A fan around corner 0: five corners give three triangles.
    for (size_t i = 1; i + 1 < poly.size(); ++i)
        for (size_t k : {size_t{0}, i, i + 1}) {
            ScreenVertex v = poly[k];
            v.u = Clamp01(v.u - du);
            v.v = Clamp01(v.v - dv);
            idx.push_back(static_cast<int>(out.size()));
            out.push_back(v);
        }
}

}  // namespace

void SplitForRepeat(std::vector<ScreenVertex>& vertices, std::vector<int>& indices, int maxCells) {
    std::vector<ScreenVertex> out;
    std::vector<int> idx;
    out.reserve(indices.size());
    idx.reserve(indices.size());
    std::vector<ScreenVertex> poly, col, tmp;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const ScreenVertex tri[3] = {vertices[indices[t]], vertices[indices[t + 1]],
                                     vertices[indices[t + 2]]};
        float umin = std::min({tri[0].u, tri[1].u, tri[2].u}),
              umax = std::max({tri[0].u, tri[1].u, tri[2].u});
        float vmin = std::min({tri[0].v, tri[1].v, tri[2].v}),
              vmax = std::max({tri[0].v, tri[1].v, tri[2].v});
        if (!std::isfinite(umin + umax + vmin + vmax)) continue;
        // An upper bound on a whole number belongs to the cell below: u from 0 to 1 is cell 0
        // alone, 0.5 to 2.25 is cells 0 to 2. The max keeps one cell when all u are equal and
        // whole.
        float i0 = std::floor(umin), i1 = std::max(i0, std::ceil(umax) - 1);
        float j0 = std::floor(vmin), j1 = std::max(j0, std::ceil(vmax) - 1);
        // Counted in double, so a huge span compares as too many instead of overflowing an
        // integer.
        double cells = (double(i1) - i0 + 1) * (double(j1) - j0 + 1);
        if (cells > maxCells) {
            Emit({tri[0], tri[1], tri[2]}, 0, 0, out, idx);
            continue;
        }
        for (float i = i0; i <= i1; ++i) {
            col.assign(tri, tri + 3);
            // The outermost cells need no cut on their outer side, as the triangle ends there.
            if (i > i0) Clip(col, true, i, 1, tmp);
            if (i < i1) Clip(col, true, i + 1, -1, tmp);
            if (col.size() < 3) continue;
            for (float j = j0; j <= j1; ++j) {
                // Each row starts again from the column's strip, so the u cuts are made once per
                // column.
                poly = col;
                if (j > j0) Clip(poly, false, j, 1, tmp);
                if (j < j1) Clip(poly, false, j + 1, -1, tmp);
                Emit(poly, i, j, out, idx);
            }
        }
    }
    vertices.swap(out);
    indices.swap(idx);
}

}  // namespace engine
