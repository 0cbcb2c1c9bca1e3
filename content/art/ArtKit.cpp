/*
 * Builds cartoon pictures from filled and stroked contours. The shape makers return a single
 * shape, and most share one step that fills it and adds the ink outline, while the Add functions
 * append several shapes to a picture from back to front, so their order decides what covers what.
 * Point generators and convex clipping supply outlines that the shape makers can then fill.
 * Finished pictures can be copied under a move and a scale, then given a box and a pivot for
 * placing them.
 */
#include "content/art/ArtKit.hpp"

#include <algorithm>
#include <cmath>

namespace content::artkit {

using engine::ArtContour;
using engine::ArtPath;

Color Ink() {
    return Color::FromHex("#2b2340");
}
Color Hex(const char* hex) {
    return Color::FromHex(hex);
}
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
Color Lighter(Color c, float t) {
    return Color::Lerp(c, Color(1, 1, 1, c.a), t);
}
// The ink takes on c's alpha before the blend, so darkening a translucent colour leaves its
// transparency as it was.
Color Darker(Color c, float t) {
    Color ink = Ink();
    ink.a = c.a;
    return Color::Lerp(c, ink, t);
}

namespace {
ArtShape Outlined(ArtShape s, Color fill, float line) {
    s.Fill(fill);
    if (line > 0) s.Stroke(Ink(), line);
    return s;
}
}  // namespace

ArtShape Box(const RoundRect& rect, Color fill, float line) {
    return Outlined(ArtShape::RoundedRect(rect.x, rect.y, rect.w, rect.h, rect.radius), fill, line);
}
ArtShape Disc(Vec2 c, float r, Color fill, float line) {
    return Outlined(ArtShape::Circle(c, r), fill, line);
}
ArtShape Oval(Vec2 c, float rx, float ry, Color fill, float line) {
    return Outlined(ArtShape::Ellipse(c, rx, ry), fill, line);
}
ArtShape Poly(std::vector<Vec2> points, Color fill, float line) {
    return Outlined(ArtShape::Polygon(std::move(points)), fill, line);
}
ArtShape Blob(const ArtPath& path, Color fill, float line) {
    return Outlined(ArtShape::Path(path), fill, line);
}

// The false marks the contour as open, so the stroke does not join the last point back to the
// first, and no fill is set.
ArtShape Line(std::vector<Vec2> points, Color c, float width) {
    ArtShape s;
    s.contours.push_back({std::move(points), false});
    s.Stroke(c, width);
    return s;
}

ArtShape Arc(const ArcSpan& arc, Color col, float width) {
    std::vector<Vec2> pts;
    const float from = arc.fromDeg, span = arc.toDeg - arc.fromDeg;
    // One segment for every 8 degrees, with at least 6: a span of 70 degrees gives 8 segments and
    // 9 points. Only the count uses the absolute span, so an arc with toDeg below fromDeg runs
    // clockwise.
    int n = std::max(6, static_cast<int>(std::fabs(span) / 8));
    for (int i = 0; i <= n; ++i) {
        float a = (from + span * static_cast<float>(i) / static_cast<float>(n)) * engine::kPi / 180;
        pts.push_back({arc.center.x + std::cos(a) * arc.radius, arc.center.y + std::sin(a) * arc.radius});
    }
    return Line(std::move(pts), col, width);
}

void AddTube(Art& art, std::vector<Vec2> points, Color c, float width) {
    // The ink stroke is wider by kLine, so half of that, 3 units, shows on each side of the
    // colour. It has to go in first, and it copies the points because the second call moves them
    // away.
    art.Add(Line(points, Ink(), width + kLine));
    art.Add(Line(std::move(points), c, width));
}

void AddTubeArc(Art& art, const ArcSpan& arc, Color col, float width) {
    art.Add(Arc(arc, Ink(), width + kLine));
    art.Add(Arc(arc, col, width));
}

std::vector<Vec2> OvalPoints(Vec2 c, float rx, float ry, float angleDeg, int n) {
    float t = angleDeg * engine::kPi / 180, ct = std::cos(t), st = std::sin(t);
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(n);
        float x = std::cos(a) * rx, y = std::sin(a) * ry;
        pts.push_back({c.x + x * ct - y * st, c.y + x * st + y * ct});
    }
    return pts;
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and steps by half a point's angle, 36 degrees for five points, with
        // even steps on the outer radius and odd ones on the inner.
        float a = engine::kPi / 2 + engine::kPi * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 normal, float limit) {
    std::vector<Vec2> out;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        // Signed distances from the limit, scaled by the normal's length. That scale cancels in
        // the crossing's ratio, so the normal need not be a unit vector.
        float da = Vec2::Dot(normal, a) - limit, db = Vec2::Dot(normal, b) - limit;
        if (da <= 0) out.push_back(a);
        // Strict tests keep a corner lying exactly on the limit from being added twice. With da =
        // -1 and db = 3 the crossing is at -1 / -4 = 0.25 of the way from a to b.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(Vec2::Lerp(a, b, da / (da - db)));
    }
    return out;
}

// Cuts the subject by each clipper edge in turn and stops once fewer than three points remain, so
// callers must expect a result too small to fill when the shapes do not overlap.
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& subject, std::vector<Vec2> clipper) {
    float area = 0;
    for (size_t i = 0, j = clipper.size() - 1; i < clipper.size(); j = i++)
        area += clipper[j].x * clipper[i].y - clipper[i].x * clipper[j].y;
    // A negative signed area means clockwise. The edge normals below point outwards only for a
    // counter-clockwise clipper: a bottom edge running along +x gives (0, -1).
    if (area < 0) std::reverse(clipper.begin(), clipper.end());
    std::vector<Vec2> out = subject;
    for (size_t i = 0; i < clipper.size() && out.size() >= 3; ++i) {
        Vec2 a = clipper[i], d = clipper[(i + 1) % clipper.size()] - a;
        Vec2 n{d.y, -d.x};
        out = ClipHalfPlane(out, n, Vec2::Dot(n, a));
    }
    return out;
}

std::vector<Vec2> RoundedRectPoints(const RoundRect& rect) {
    return ArtShape::RoundedRect(rect.x, rect.y, rect.w, rect.h, rect.radius).contours.front().points;
}

ArtShape MirroredX(const ArtShape& s, float axis) {
    ArtShape out = s;
    for (ArtContour& c : out.contours)
        for (Vec2& p : c.points) p.x = 2 * axis - p.x;
    return out;
}

void AddEye(Art& art, Vec2 c, float r) {
    art.Add(Oval(c, r, r * 1.1f, Color::White(), std::max(3.0f, r * 0.28f)));
    art.Add(Disc({c.x + r * 0.32f, c.y - r * 0.08f}, r * 0.55f, Ink(), 0));
    art.Add(Disc({c.x + r * 0.5f, c.y + r * 0.15f}, r * 0.2f, Color::White(), 0));
}

void AddSmile(Art& art, Vec2 c, float w) {
    // The 70 degrees of arc are centred on 270, straight down, so the smile is symmetrical about
    // c.x.
    float r = w * 0.62f;
    // The arc's lowest point sits at c: centre above it by the radius.
    art.Add(Arc({.center = {c.x, c.y + r}, .radius = r, .fromDeg = 235, .toDeg = 305}, Ink(),
                std::max(3.5f, w * 0.16f)));
}

void AddCheek(Art& art, Vec2 c, float r) {
    art.Add(Oval(c, r, r * 0.7f, Hex("#ff7aa2a0"), 0));
}

void AddWheel(Art& art, Vec2 c, float r, Color hub, int lugs) {
    Color tyre = Hex("#3d3a52");
    for (int i = 0; i < lugs; ++i) {
        float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(lugs);
        Vec2 d{std::cos(a), std::sin(a)}, t{-d.y, d.x};
        float w = r * 0.16f, h = r * 0.1f;
        // Blocks start 2 units inside the tyre's edge, and the tyre drawn afterwards hides their
        // inner ends. With r = 50 they run from 48 to 53 and narrow from 16 to 12.8 units across.
        Vec2 base = c + d * (r - 2);
        art.Add(
            Poly({base - t * w, base + t * w, base + t * (w * 0.8f) + d * h, base - t * (w * 0.8f) + d * h},
                 tyre, 4));
    }
    art.Add(Disc(c, r, tyre, kLine));
    art.Add(Disc(c, r * 0.6f, Hex("#eef2f7"), 4));
    art.Add(Disc(c, r * 0.34f, hub, 3.5f));
    for (int i = 0; i < 4; ++i) {
        float a = engine::kPi / 4 + static_cast<float>(i) * engine::kPi / 2;
        // At 0.47 r the bolts sit between the hub's edge at 0.34 r and the rim's at 0.6 r.
        art.Add(Disc({c.x + std::cos(a) * r * 0.47f, c.y + std::sin(a) * r * 0.47f},
                     std::max(2.0f, r * 0.07f), Hex("#8d8aa6"), 0));
    }
    art.Add(Disc(c, r * 0.1f, Ink(), 0));
}

ArtShape Moved(const ArtShape& s, Vec2 offset, float scale) {
    ArtShape out = s;
    for (ArtContour& c : out.contours)
        for (Vec2& p : c.points) p = p * scale + offset;
    // Without this, a shrunken copy would keep its full outline and look heavier than the
    // original.
    out.strokeWidth *= scale;
    return out;
}

void AddArt(Art& dst, const Art& src, Vec2 offset, float scale) {
    // src must not be dst itself, since the loop walks src's shapes while dst grows.
    for (const ArtShape& s : src.shapes) dst.Add(Moved(s, offset, scale));
}

void PivotAtOrigin(Art& art, float margin) {
    art.size = {0, 0};
    Vec2 lo, sz;
    art.Box(lo, sz);
    // The box always holds the origin, so the pivot stays inside it.
    Vec2 a{std::min(lo.x, 0.0f) - margin, std::min(lo.y, 0.0f) - margin};
    Vec2 b{std::max(lo.x + sz.x, 0.0f) + margin, std::max(lo.y + sz.y, 0.0f) + margin};
    art.origin = a;
    art.size = {b.x - a.x, b.y - a.y};
    // The pivot is the origin's place as a fraction of the box: x from -10 to 30 gives 10 / 40 =
    // 0.25. The box therefore needs some width and height, from the shapes or the margin, before
    // this division.
    art.pivot = {-a.x / art.size.x, -a.y / art.size.y};
    art.Invalidate();
}

// The shapes are not measured, so they should already be drawn in coordinates from (0, 0) to size.
std::shared_ptr<Art> Boxed(Art art, Vec2 size, Vec2 pivot) {
    art.origin = {0, 0};
    art.size = size;
    art.pivot = pivot;
    return std::make_shared<Art>(std::move(art));
}

}  // namespace content::artkit
