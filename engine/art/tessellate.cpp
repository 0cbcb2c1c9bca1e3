// Filling (ear clipping) and outlining (mitred strips, round caps at sharp corners) of art contours.
#include <cmath>

#include "engine/art/art.hpp"

namespace engine {

namespace {

// Positive when going from o to a to b turns left (with y up), negative for a right turn, zero
// when the three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for a counterclockwise outline. j trails i and starts at the last point,
// so the closing edge is counted too.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Needs a, b, c counterclockwise. Points on an edge count as inside, so they stop an ear from
// being cut.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<int> TriangulatePolygon(const std::vector<Vec2>& points) {
    std::vector<int> out;
    TriangulatePolygon(points, out);
    return out;
}

// Cuts off one convex corner at a time when no other point lies in it, until three points remain.
// The result replaces what out held and indexes the caller's points, so n distinct points give n -
// 2 triangles; fewer than three give none.
void TriangulatePolygon(const std::vector<Vec2>& points, std::vector<int>& out) {
    out.clear();
    // The working lists are kept from call to call: art made into triangles while the game plays (a
    // picture's first showing) should not allocate for every contour.
    thread_local std::vector<int> idx, v;
    thread_local std::vector<Vec2> p;
    idx.clear();
    p.clear();
    // Drop repeated points: they make zero-area ears that stall the clipping.
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (idx.empty() || Vec2::Distance(points[idx.back()], points[i]) > 1e-6f) idx.push_back(i);
    // The outline closes by itself, so a last point repeating the first is dropped as well.
    if (idx.size() > 1 && Vec2::Distance(points[idx.front()], points[idx.back()]) <= 1e-6f) idx.pop_back();
    if (idx.size() < 3) return;
    for (int i : idx) p.push_back(points[i]);
    // The ear tests expect counterclockwise order. Both lists are turned together because a place
    // in p must match the same place in idx.
    if (SignedArea(p) < 0) {
        std::reverse(idx.begin(), idx.end());
        std::reverse(p.begin(), p.end());
    }
    v.resize(idx.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    size_t guard = v.size() * v.size() + 8;
    while (v.size() > 3 && guard--) {
        bool clipped = false;
        for (size_t i = 0; i < v.size(); ++i) {
            size_t ip = (i + v.size() - 1) % v.size(), in = (i + 1) % v.size();
            Vec2 a = p[v[ip]], b = p[v[i]], c = p[v[in]];
            if (Cross(a, b, c) <= 1e-9f) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (size_t k = 0; k < v.size() && empty; ++k) {
                if (k == ip || k == i || k == in) continue;
                Vec2 q = p[v[k]];
                // An outline that touches itself visits a place twice; the twin of an ear's own
                // corner must not block that ear.
                if (q == a || q == b || q == c) continue;
                empty = !InTriangle(q, a, b, c);
            }
            if (!empty) continue;
            out.insert(out.end(), {idx[v[ip]], idx[v[i]], idx[v[in]]});
            v.erase(v.begin() + static_cast<ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-crossing outline: fan out the rest below
    }
    // Also emits the last triangle of a normal run: with three points left the loop runs once. A
    // square is thus one ear and this one.
    for (size_t i = 1; i + 1 < v.size(); ++i) out.insert(out.end(), {idx[v[0]], idx[v[i]], idx[v[i + 1]]});
}

namespace {

// The rim's first point is repeated at the end, so the last triangle needs no wrap-around: 8
// segments add 10 vertices and 8 triangles.
void AddFan(Mesh::Data& m, Vec2 c, float r, Color col, int segments) {
    int base = static_cast<int>(m.vertices.size());
    m.vertices.push_back(c);
    m.colors.push_back(col);
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        m.vertices.push_back(Vec3{c.x + std::cos(a) * r, c.y + std::sin(a) * r, 0});
        m.colors.push_back(col);
        if (i > 0) m.triangles.insert(m.triangles.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace

// Appends a strip with a left and a right vertex for each point of the cleaned contour, then round
// caps over sharp corners and open ends.
void StrokeContour(Mesh::Data& m, const ArtContour& c, float width, Color col) {
    // Kept from call to call, as the filling's lists are.
    thread_local std::vector<Vec2> p, left, right, caps;
    p.clear();
    left.clear();
    right.clear();
    caps.clear();
    for (Vec2 q : c.points)
        if (p.empty() || Vec2::Distance(p.back(), q) > 1e-6f) p.push_back(q);
    if (c.closed && p.size() > 2 && Vec2::Distance(p.front(), p.back()) <= 1e-6f) p.pop_back();
    size_t n = p.size();
    if (n < 2 || width <= 0) return;
    float half = width * 0.5f;
    bool closed = c.closed && n > 2;
    // A closed contour visits its first point again to join the strip; that repeat gets no second
    // cap.
    size_t count = closed ? n + 1 : n;
    for (size_t k = 0; k < count; ++k) {
        size_t i = k % n;
        bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
        Vec2 dIn = hasIn ? (p[i] - p[(i + n - 1) % n]).Normalized() : Vec2{};
        Vec2 dOut = hasOut ? (p[(i + 1) % n] - p[i]).Normalized() : Vec2{};
        Vec2 dir = (dIn + dOut).Normalized();
        // When the path turns straight back the two directions cancel out, so one of them is used
        // alone.
        if (dir == Vec2{}) dir = hasOut ? dOut : dIn;
        Vec2 nrm{-dir.y, dir.x};
        float cosHalf = (hasIn && hasOut) ? Vec2::Dot(nrm, Vec2{-dIn.y, dIn.x}) : 1.0f;
        // Corners are pushed out to keep the line's width: a right angle has cosine 0.71 and a
        // factor of 1.41. The 0.6 floor holds the factor to about 1.67, or a sharp corner would
        // shoot out a long spike.
        float mitre = 1.0f / std::max(0.6f, std::fabs(cosHalf));
        left.push_back(p[i] + nrm * (half * mitre));
        right.push_back(p[i] - nrm * (half * mitre));
        // Sharp corners lose their tip to the mitre limit, and open ends are squared off: round caps.
        if (k < n && ((hasIn && hasOut && std::fabs(cosHalf) < 0.6f) || !hasIn || !hasOut))
            caps.push_back(p[i]);
    }
    int base = static_cast<int>(m.vertices.size());
    for (size_t k = 0; k < left.size(); ++k) {
        m.vertices.push_back(Vec3(left[k]));
        m.vertices.push_back(Vec3(right[k]));
        m.colors.insert(m.colors.end(), 2, col);
        if (k > 0) {
            // a is this pair's left vertex and a + 1 its right; a - 2 and a - 1 are the previous
            // pair.
            int a = base + static_cast<int>(2 * k);
            m.triangles.insert(m.triangles.end(), {a - 2, a - 1, a + 1, a - 2, a + 1, a});
        }
    }
    // Larger caps get more segments: half a width of 10 gives 15, and 2 gives the minimum of 8.
    for (Vec2 cp : caps) AddFan(m, cp, half, col, ClampToInt(half * 1.5f, 8, 24));
}

}  // namespace engine
