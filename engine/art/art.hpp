// Vector art: flat, bold shapes (rounded rectangles, circles, ellipses, polygons, paths with quadratic
// and cubic curves) with fill colours and outlines, turned into triangles once and drawn as a mesh.
// Built in code or read from the JSON format of docs/content.md ("Vector art"). Coordinates are art
// units, y up; the art's box (origin, size) and pivot place it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/change_stamp.hpp"
#include "engine/core/error_policy.hpp"
#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

struct ArtContour {
    std::vector<Vec2> points;
    bool closed = true;
};

// Builds outlines from pen moves; curves are flattened into short straight pieces.
class ArtPath {
  public:
    ArtPath& MoveTo(Vec2 p);
    ArtPath& LineTo(Vec2 p);
    ArtPath& QuadTo(Vec2 control, Vec2 p);
    ArtPath& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    ArtPath& Close();
    const std::vector<ArtContour>& contours() const { return contours_; }

  private:
    ArtContour& Current();
    std::vector<ArtContour> contours_;
    Vec2 pen_;
    bool open_ = false;
};

struct ArtShape {
    std::vector<ArtContour> contours;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    float strokeWidth = 0;

    static ArtShape RoundedRect(float x, float y, float w, float h, float radius);
    static ArtShape Circle(Vec2 centre, float radius);
    static ArtShape Ellipse(Vec2 centre, float rx, float ry);
    static ArtShape Polygon(std::vector<Vec2> points);
    static ArtShape Path(const ArtPath& path);
    ArtShape& Fill(Color c) {
        fill = c;
        return *this;
    }
    ArtShape& Stroke(Color c, float width) {
        stroke = c;
        strokeWidth = width;
        return *this;
    }
};

class Art {
  public:
    Art() : version_(NextChangeStamp()) {}
    Art(const Art& o)
        : shapes(o.shapes), origin(o.origin), size(o.size), pivot(o.pivot), version_(NextChangeStamp()) {}
    Art& operator=(const Art& o) {
        shapes = o.shapes;
        origin = o.origin;
        size = o.size;
        pivot = o.pivot;
        Invalidate();
        return *this;
    }

    std::vector<ArtShape> shapes;
    Vec2 origin{0, 0};  // lower-left of the box
    Vec2 size{0, 0};    // zero: the shapes' own extent
    Vec2 pivot{0.5f, 0.5f};

    Art& Add(ArtShape s);
    // Triangles of every shape in order (later shapes on top), positions relative to the pivot, in
    // art units, vertex colours from fills and outlines. Made once; Invalidate() after changing shapes.
    const std::shared_ptr<Mesh>& mesh() const;
    // Whether the art has no triangles to draw, without making them when they are not made yet (a shape
    // that could give some counts as drawing).
    bool drawsNothing() const;
    void Invalidate() {
        mesh_.reset();
        version_ = NextChangeStamp();
    }
    // Unique to this art and the state of its shapes: every change (Add, Invalidate) and every copy
    // gets a new one, so pictures made of the art know when to be made again.
    uint64_t version() const { return version_; }
    // The box (origin, size) with the shapes' extent filled in when size is zero.
    void Box(Vec2& lowerLeft, Vec2& boxSize) const;

    // Parses the JSON format: the art, or why the text is not art. Bad shapes are skipped with a warning
    // in warnings.
    static Result<std::shared_ptr<Art>> Parse(const std::string& json,
                                              std::vector<std::string>* warnings = nullptr);
    // The same from a parsed JSON value.
    static Result<std::shared_ptr<Art>> FromJson(const nlohmann::json& j,
                                                 std::vector<std::string>* warnings = nullptr);
    // The JSON format of this art: every shape as a path through its outline points (curves already
    // flattened), coordinates rounded to hundredths, so FromJson(ToJson()) draws the same picture.
    nlohmann::json ToJson() const;
    // Reads an art file; a missing or malformed file gives a warning and the placeholder.
    static std::shared_ptr<Art> Load(const std::string& path);
    // A grey rounded square with a magenta outline: visibly "art missing".
    static std::shared_ptr<Art> Placeholder();

  private:
    mutable std::shared_ptr<Mesh> mesh_;
    mutable Vec2 extentLo_, extentSize_;  // the shapes' own box, for the version in extentVersion_
    mutable uint64_t extentVersion_ = 0;
    uint64_t version_;
};

// What drawing a piece of art depends on: which art, the state of its shapes and its box. Drawers keep it
// among their inputs (drawer_inputs.hpp).
struct ArtInputs {
    const Art* art = nullptr;
    uint64_t version = 0;
    Vec2 origin, size, pivot;
    static ArtInputs Of(const Art* a) {
        return a ? ArtInputs{a, a->version(), a->origin, a->size, a->pivot} : ArtInputs{};
    }
    bool operator==(const ArtInputs&) const = default;
};

// Triangulates one simple polygon (either winding); indices into points, three per triangle.
std::vector<int> TriangulatePolygon(const std::vector<Vec2>& points);
// The same into out (emptied first, its room kept).
void TriangulatePolygon(const std::vector<Vec2>& points, std::vector<int>& out);

}  // namespace engine
