/*
 * Collects outlines as lists of points and turns them into one coloured mesh. Pen moves and shape
 * builders flatten curves into contours, shapes pair contours with a fill and an outline, and
 * mesh() triangulates them in order, then shifts the result by the box's pivot. The mesh and the
 * measured extent are cached until Invalidate() drops the mesh and takes a new version, so code
 * that edits shapes directly must call it.
 */
#include "engine/art/art.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"

namespace engine {

void StrokeContour(Mesh::Data& m, const ArtContour& c, float width, Color col);

namespace {
// One piece per 4 units of control polygon length, which is never shorter than the curve: a length
// of 100 gives 25 pieces, while tiny curves still get 6 and huge ones stop at 48.
int CurveSegments(float length) {
    return ClampToInt(length / 4.0f, 6, 48);
}
}  // namespace

// A contour is opened only when something is drawn, starting at the pen, so repeated moves leave
// no empty contours. The reference holds until the next contour is pushed.
ArtContour& ArtPath::Current() {
    if (!open_) {
        contours_.push_back({{pen_}, false});
        open_ = true;
    }
    return contours_.back();
}

ArtPath& ArtPath::MoveTo(Vec2 p) {
    open_ = false;
    pen_ = p;
    return *this;
}

ArtPath& ArtPath::LineTo(Vec2 p) {
    Current().points.push_back(p);
    pen_ = p;
    return *this;
}

ArtPath& ArtPath::QuadTo(Vec2 c, Vec2 p) {
    ArtContour& k = Current();
    Vec2 a = pen_;
    int n = CurveSegments(Vec2::Distance(a, c) + Vec2::Distance(c, p));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        k.points.push_back(a * (u * u) + c * (2 * u * t) + p * (t * t));
    }
    pen_ = p;
    return *this;
}

ArtPath& ArtPath::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    ArtContour& k = Current();
    Vec2 a = pen_;
    int n = CurveSegments(Vec2::Distance(a, c1) + Vec2::Distance(c1, c2) + Vec2::Distance(c2, p));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        k.points.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p * (t * t * t));
    }
    pen_ = p;
    return *this;
}

// The pen goes back to the contour's first point, so a LineTo straight after Close starts a new
// contour there. Without an open contour the pen stays put.
ArtPath& ArtPath::Close() {
    if (open_) {
        contours_.back().closed = true;
        pen_ = contours_.back().points.front();
    }
    open_ = false;
    return *this;
}

ArtShape ArtShape::RoundedRect(float x, float y, float w, float h, float radius) {
    ArtShape s;
    // Held to half the shorter side so that neighbouring corners cannot overlap: a 40 by 20
    // rectangle asked for radius 15 gets 10.
    float r = std::clamp(radius, 0.0f, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
    ArtContour c;
    if (r <= 0) {
        c.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    } else {
        int seg = ClampToInt(r / 3.0f, 4, 24);
        const Vec2 centres[4] = {
            {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
        for (int q = 0; q < 4; ++q) {
            // Corner q sweeps a quarter circle from -90 + 90q degrees, which matches the order of
            // centres (lower right first). Both arc ends are pushed, and the straight sides are
            // the gaps between corners.
            float a0 = -kPi / 2 + static_cast<float>(q) * kPi / 2;
            for (int i = 0; i <= seg; ++i) {
                float a = a0 + kPi / 2 * static_cast<float>(i) / static_cast<float>(seg);
                c.points.push_back({centres[q].x + std::cos(a) * r, centres[q].y + std::sin(a) * r});
            }
        }
    }
    s.contours.push_back(std::move(c));
    return s;
}

ArtShape ArtShape::Ellipse(Vec2 centre, float rx, float ry) {
    ArtShape s;
    ArtContour c;
    float r = std::max(std::fabs(rx), std::fabs(ry));
    int n = ClampToInt(2 * kPi * r / 6.0f, 24, 128);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        c.points.push_back({centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
    }
    s.contours.push_back(std::move(c));
    return s;
}

ArtShape ArtShape::Circle(Vec2 centre, float radius) {
    return Ellipse(centre, radius, radius);
}

ArtShape ArtShape::Polygon(std::vector<Vec2> points) {
    ArtShape s;
    s.contours.push_back({std::move(points), true});
    return s;
}

ArtShape ArtShape::Path(const ArtPath& path) {
    ArtShape s;
    s.contours = path.contours();
    return s;
}

Art& Art::Add(ArtShape s) {
    shapes.push_back(std::move(s));
    Invalidate();
    return *this;
}

void Art::Box(Vec2& lowerLeft, Vec2& boxSize) const {
    if (size.x > 0 && size.y > 0) {
        lowerLeft = origin;
        boxSize = size;
        return;
    }
    if (extentVersion_ == version_) {
        lowerLeft = extentLo_;
        boxSize = extentSize_;
        return;
    }
    float inf = std::numeric_limits<float>::max();
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    for (auto& s : shapes) {
        float pad = s.stroke ? s.strokeWidth * 0.5f : 0.0f;
        for (auto& c : s.contours)
            for (Vec2 p : c.points) {
                lo = {std::min(lo.x, p.x - pad), std::min(lo.y, p.y - pad)};
                hi = {std::max(hi.x, p.x + pad), std::max(hi.y, p.y + pad)};
            }
    }
    // Without points lo is still above hi, so the box collapses to the origin. The 1e-3 minimum
    // below then keeps mesh() from dividing by zero.
    if (lo.x > hi.x) lo = hi = {0, 0};
    lowerLeft = lo;
    boxSize = {std::max(hi.x - lo.x, 1e-3f), std::max(hi.y - lo.y, 1e-3f)};
    extentLo_ = lowerLeft;
    extentSize_ = boxSize;
    extentVersion_ = version_;
}

bool Art::drawsNothing() const {
    if (mesh_) return mesh_->triangles().empty();
    for (const ArtShape& s : shapes)
        for (const ArtContour& c : s.contours) {
            // The colour and width conditions mirror those in mesh(), so a change to one needs the
            // other.
            if (s.fill && s.fill->a > 0 && c.points.size() >= 3) return false;
            if (s.stroke && s.stroke->a > 0 && s.strokeWidth > 0 && c.points.size() >= 2) return false;
        }
    return true;
}

const std::shared_ptr<Mesh>& Art::mesh() const {
    if (mesh_) return mesh_;
    auto mesh = std::make_shared<Mesh>();
    Mesh::Data* m = &mesh->Edit();
    thread_local std::vector<int> contourTriangles;  // kept from call to call
    for (const ArtShape& s : shapes) {
        if (s.fill && s.fill->a > 0)
            for (const ArtContour& c : s.contours) {
                // Triangulation counts each contour's points from 0, so base shifts the indices to
                // where its vertices begin. Each contour is filled by itself: one inside another
                // does not cut a hole.
                int base = static_cast<int>(m->vertices.size());
                for (Vec2 p : c.points) {
                    m->vertices.push_back(Vec3(p));
                    m->colors.push_back(*s.fill);
                }
                TriangulatePolygon(c.points, contourTriangles);
                for (int i : contourTriangles) m->triangles.push_back(base + i);
            }
        if (s.stroke && s.stroke->a > 0 && s.strokeWidth > 0)
            for (const ArtContour& c : s.contours) StrokeContour(*m, c, s.strokeWidth, *s.stroke);
    }
    Vec2 lo, sz;
    // The box and pivot are baked into the vertices here, so a later change of origin, size or
    // pivot reaches the mesh only after Invalidate().
    Box(lo, sz);
    Vec2 pivotPt{lo.x + pivot.x * sz.x, lo.y + pivot.y * sz.y};
    for (Vec3& v : m->vertices) v = v - Vec3(pivotPt);
    // Texture coordinates span the box, so a material's picture can be laid over the art.
    m->uv.resize(m->vertices.size());
    for (size_t i = 0; i < m->vertices.size(); ++i)
        m->uv[i] = {(m->vertices[i].x + pivotPt.x - lo.x) / sz.x,
                    (m->vertices[i].y + pivotPt.y - lo.y) / sz.y};
    mesh_ = mesh;
    return mesh_;
}

std::shared_ptr<Art> Art::Placeholder() {
    auto a = std::make_shared<Art>();
    a->size = {100, 100};
    // The outline reaches half its width, 4 units, past the square's edge and so just fills the
    // 100 by 100 box.
    a->Add(ArtShape::RoundedRect(4, 4, 92, 92, 16).Fill(Color(0.8f, 0.8f, 0.8f)).Stroke(Color(1, 0, 1), 8));
    return a;
}

std::shared_ptr<Art> Art::Load(const std::string& path) {
    // A relative path that exists as given wins over the data folder; URLs and absolute paths are
    // used unchanged.
    std::string full = path;
    if (!Files::IsUrl(path) && !path.empty() && path[0] != '/' && !Files::Exists(path) &&
        !Files::dataPath().empty())
        full = Files::DataFile(path);
    auto text = Files::ReadText(full, false);
    if (!text) {
        Log::Warning("cannot read " + path + "; drawing a placeholder");
        return Placeholder();
    }
    std::vector<std::string> warnings;
    Result<std::shared_ptr<Art>> art = Parse(*text, &warnings);
    for (auto& w : warnings) Log::Warning(path + ": " + w);
    if (!art) {
        Log::Warning(path + ": " + art.error() + "; drawing a placeholder");
        return Placeholder();
    }
    return *art;
}

}  // namespace engine
