// Drawing helpers shared by the game's pictures: one ink colour and line weight for every outline, friendly
// faces (headlight eyes, smiles, cheeks), wheels, and copying art under a move and a scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/art/art.hpp"

namespace content::artkit {

using engine::Art;
using engine::ArtShape;
using engine::Color;
using engine::Vec2;

// The dark outline every picture shares, and its usual width in art units.
Color Ink();
inline constexpr float kLine = 6;

Color Hex(const char* hex);
Color Mix(Color a, Color b, float t);
Color Lighter(Color c, float t);  // towards white
Color Darker(Color c, float t);   // towards the ink

// The line width of a shape drawn without an outline.
inline constexpr float kNoLine = 0;

// A rectangle with rounded corners: lower-left corner (x, y), width, height, corner radius.
struct RoundRect {
    float x = 0, y = 0, w = 0, h = 0;
    float radius = 0;
};

// Part of a circle, from fromDeg to toDeg (degrees, counter-clockwise from +x).
struct ArcSpan {
    Vec2 center{0, 0};
    float radius = 0;
    float fromDeg = 0, toDeg = 360;
};

// Filled shapes with an ink outline (line kNoLine: no outline).
ArtShape Box(const RoundRect& rect, Color fill, float line = kLine);
ArtShape Disc(Vec2 c, float r, Color fill, float line = kLine);
ArtShape Oval(Vec2 c, float rx, float ry, Color fill, float line = kLine);
ArtShape Poly(std::vector<Vec2> points, Color fill, float line = kLine);
ArtShape Blob(const engine::ArtPath& path, Color fill, float line = kLine);
// Open strokes: a polyline, and a circular arc.
ArtShape Line(std::vector<Vec2> points, Color c, float width);
ArtShape Arc(const ArcSpan& arc, Color col, float width);

// A thick line with an ink edge (an ink stroke under a coloured one); and the same along an arc.
void AddTube(Art& art, std::vector<Vec2> points, Color c, float width);
void AddTubeArc(Art& art, const ArcSpan& arc, Color col, float width);

// Points of an ellipse turned by angle (degrees, counter-clockwise), for shapes ArtShape has no helper for.
std::vector<Vec2> OvalPoints(Vec2 c, float rx, float ry, float angleDeg = 0, int n = 72);
// Points of a star with the given outer and inner radii, a point straight up.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points = 5);
// The part of a convex polygon where dot(normal, p) <= limit (stripes cut out of a drum, a band of a body).
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 normal, float limit);

// The part of a convex polygon inside another convex polygon (either winding).
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& subject, std::vector<Vec2> clipper);
// The outline points of a rounded rectangle (for clipping).
std::vector<Vec2> RoundedRectPoints(const RoundRect& rect);
// A copy mirrored left to right about x = axis.
ArtShape MirroredX(const ArtShape& s, float axis);

// A headlight eye looking forward (+x): white, ink pupil, a glint.
void AddEye(Art& art, Vec2 c, float r);
// A smile of width w whose middle hangs at c; and a soft pink cheek.
void AddSmile(Art& art, Vec2 c, float w);
void AddCheek(Art& art, Vec2 c, float r);

// A wheel centred at (0, 0): tyre, rim, a coloured hub and bolts (so that turning shows).
// lugs > 0 adds that many tread blocks round the tyre (tractors, jeeps).
void AddWheel(Art& art, Vec2 c, float r, Color hub, int lugs = 0);

// A copy of shape moved by offset after scaling by scale about (0, 0) (outlines scale too).
ArtShape Moved(const ArtShape& s, Vec2 offset, float scale = 1);
// Appends every shape of src, moved and scaled.
void AddArt(Art& dst, const Art& src, Vec2 offset, float scale = 1);

// Sets the art's box to its shapes' extent (plus margin) with the pivot at the local point (0, 0), so a
// part placed at its centre needs no further offset.
void PivotAtOrigin(Art& art, float margin = 0);
// The art shared, its box from (0, 0) to size and its pivot at that fraction of the box.
std::shared_ptr<Art> Boxed(Art art, Vec2 size, Vec2 pivot);

}  // namespace content::artkit
