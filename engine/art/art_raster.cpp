// Filling samples is the whole cost of drawing art into a picture; keep it quick in debug builds too,
// where a screen still draws all its art once when it first shows.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif

#include "engine/art/art_raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/detail/png_writer.hpp"

namespace engine {

namespace {

// One sample of the working buffer, its colour already multiplied by alpha, so layers blend and
// samples average by plain sums. The default is fully clear, which also makes it a zeroed running
// total for the averaging.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

// Rows of output pixels drawn at a time: keeps the sample buffer small at any texture size.
constexpr int kBandRows = 16;

// A mesh triangle ready to fill. Its corners are in samples of the whole texture, not of one band,
// so a band must subtract its own start; the bounds let a band skip triangles that miss it.
struct Tri {
    Vec2 p[3];  // sample coordinates, y down
    Color c[3];
    float minX, maxX, minY, maxY;
};

constexpr float kByte = 1.0f / 255;
// Clamps to 0..1 and rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
}

// Twice the signed area of the triangle a, b, p. For (0,0), (4,0), (0,3) it is 4 * 3 - 0 = 12.
// Zero means the points lie on one line, and ratios of these areas give the corner weights used
// for blending colours.
float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

// The box is measured now and the shared pointer keeps the mesh alive, so a later painting needs
// nothing from the art itself.
ArtSnapshot ArtSnapshot::Of(const Art& art) {
    ArtSnapshot s;
    s.mesh = art.mesh();
    art.Box(s.lowerLeft, s.size);
    s.pivot = art.pivot;
    return s;
}

void DrawArtInto(Texture& texture, const Art& art, const PixelRect& into, int samples, ArtFit fit) {
    if (texture.isTarget()) return;
    DrawArtInto(texture, ArtSnapshot::Of(art), into, samples, fit);
}

// Scales all triangles to sample coordinates once, then works band by band: spread the texture's
// present pixels into samples, blend the triangles over them in mesh order, and average back into
// bytes. Mesh order is the painting order, so later triangles cover earlier ones.
void DrawArtInto(Texture& texture, const ArtSnapshot& art, const PixelRect& into, int samples, ArtFit fit) {
    const float x = into.x, y = into.y, w = into.w, h = into.h;
    if (texture.isTarget() || texture.width() <= 0 || texture.height() <= 0 || w <= 0 || h <= 0) return;
    if (!art.mesh) return;
    // The work grows with the square of this: 8 means 64 samples for each pixel.
    const int S = std::clamp(samples, 1, 8);
    const Mesh& mesh = *art.mesh;
    const Vec2 lo = art.lowerLeft, sz = art.size;
    // Mesh vertices are relative to the pivot, which is given as a fraction of the box. A 4x2 box
    // starting at (-1, 0) with pivot (0.5, 0.5) has it at (1, 1).
    const Vec2 pivotPt{lo.x + art.pivot.x * sz.x, lo.y + art.pivot.y * sz.y};
    float kx = w / sz.x, ky = h / sz.y;
    // The smaller scale fits both ways. A 4x2 box in a 100x100 rectangle has scales 25 and 50;
    // using 25 makes it 100x50, and the offset below centres it with 25 pixels above.
    if (fit == ArtFit::Inside) kx = ky = std::min(kx, ky);
    const float ox = x + (w - sz.x * kx) * 0.5f, oy = y + (h - sz.y * ky) * 0.5f;
    auto toSample = [&](Vec3 v) {
        float bx = v.x + pivotPt.x - lo.x, by = v.y + pivotPt.y - lo.y;
        // Art has y up and textures have y down, so the height is measured from the top of the
        // box.
        return Vec2{(ox + bx * kx) * S, (oy + (sz.y - by) * ky) * S};
    };

    std::vector<Tri> tris;
    tris.reserve(mesh.triangles().size() / 3);
    for (size_t i = 0; i + 2 < mesh.triangles().size(); i += 3) {
        Tri t;
        for (int k = 0; k < 3; ++k) {
            int idx = mesh.triangles()[i + static_cast<size_t>(k)];
            t.p[k] = toSample(mesh.vertices()[static_cast<size_t>(idx)]);
            t.c[k] = mesh.colors().empty() ? Color::White() : mesh.colors()[static_cast<size_t>(idx)];
        }
        float area = Edge(t.p[0], t.p[1], t.p[2]);
        // Slivers without area cover nothing and would make the colour weights divide by zero.
        if (std::fabs(area) < 1e-9f) continue;
        if (area < 0) {
            std::swap(t.p[1], t.p[2]);
            // Colours move with their corners, or a blended triangle would show them at the wrong
            // ends.
            std::swap(t.c[1], t.c[2]);
        }
        t.minX = std::min({t.p[0].x, t.p[1].x, t.p[2].x});
        t.maxX = std::max({t.p[0].x, t.p[1].x, t.p[2].x});
        t.minY = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
        t.maxY = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
        tris.push_back(t);
    }

    // Rounded outwards to take in partly covered pixels, then cut to the texture. With x = 2.5 and
    // w = 3 the columns are 2 up to but not including 6. Art that reaches beyond these pixels is
    // cut off.
    const int px0 = std::clamp(static_cast<int>(std::floor(x)), 0, texture.width());
    const int px1 = std::clamp(static_cast<int>(std::ceil(x + w)), 0, texture.width());
    const int py0 = std::clamp(static_cast<int>(std::floor(y)), 0, texture.height());
    const int py1 = std::clamp(static_cast<int>(std::ceil(y + h)), 0, texture.height());
    const int cols = (px1 - px0) * S;
    if (cols <= 0 || py1 <= py0) return;
    std::vector<Premul> buf;
    const float inv = 1.0f / static_cast<float>(S * S);

    for (int band = py0; band < py1; band += kBandRows) {
        const int rowsOut = std::min(kBandRows, py1 - band);
        const int rows = rowsOut * S, sy0 = band * S, sx0 = px0 * S;
        // Old samples from the previous band may remain after the resize; the loop below
        // overwrites them all from the texture before anything is blended.
        buf.resize(static_cast<size_t>(cols) * static_cast<size_t>(rows));
        for (int ry = 0; ry < rowsOut; ++ry) {
            const uint8_t* src = texture.Row(band + ry) + static_cast<size_t>(px0) * 4;
            Premul* dst = &buf[static_cast<size_t>(ry * S) * static_cast<size_t>(cols)];
            for (int cx = 0; cx < px1 - px0; ++cx, src += 4) {
                const float a = src[3] * kByte;
                const Premul q{src[0] * kByte * a, src[1] * kByte * a, src[2] * kByte * a, a};
                for (int i = 0; i < S; ++i) dst[cx * S + i] = q;
            }
            // The pixel's other sample rows start out the same, so the first one is copied.
            for (int j = 1; j < S; ++j) {
                Premul* copy = dst + static_cast<size_t>(j) * static_cast<size_t>(cols);
                for (int c = 0; c < cols; ++c) copy[c] = dst[c];
            }
        }
        for (const Tri& t : tris) {
            // Sample centres in [minY, maxY) and, per row, in [left, right): a seam shared by two triangles
            // gives both the same x, so every sample belongs to exactly one of them and see-through shapes
            // are not blended twice.
            const int r0 = std::max(0, static_cast<int>(std::ceil(t.minY - 0.5f)) - sy0);
            // ceil(y - 0.5) is the first row whose centre is at or below y. In the first band,
            // minY 2.2 gives row 2 and maxY 4.5 gives end 4, so rows 2 and 3 are filled and the
            // centre at exactly 4.5 is left to the triangle underneath.
            const int r1 = std::min(rows, static_cast<int>(std::ceil(t.maxY - 0.5f)) - sy0);
            if (r0 >= r1 || t.maxX < static_cast<float>(sx0) || t.minX > static_cast<float>(sx0 + cols))
                continue;
            const bool flat = t.c[0] == t.c[1] && t.c[1] == t.c[2];
            const float area = Edge(t.p[0], t.p[1], t.p[2]);
            for (int r = r0; r < r1; ++r) {
                const float sy = static_cast<float>(sy0 + r) + 0.5f;
                float xa = 1e30f, xb = -1e30f;
                for (int e = 0; e < 3; ++e) {
                    Vec2 a = t.p[e], b = t.p[(e + 1) % 3];
                    // A level edge has no single crossing and would divide by zero; the other two
                    // edges pass through its ends and supply the span.
                    if (a.y == b.y) continue;
                    // Taking the edge from its upper end down makes two neighbours that walk it in
                    // opposite directions compute the same x, rounding included. Without this a
                    // seam could show gaps or doubled samples.
                    if (b.y < a.y) std::swap(a, b);
                    if (sy < a.y || sy > b.y) continue;
                    float x = a.x + (b.x - a.x) * ((sy - a.y) / (b.y - a.y));
                    xa = std::min(xa, x);
                    xb = std::max(xb, x);
                }
                const int ca = std::max(0, static_cast<int>(std::ceil(xa - 0.5f)) - sx0);
                const int cb = std::min(cols, static_cast<int>(std::ceil(xb - 0.5f)) - sx0);
                if (ca >= cb) continue;
                Premul* row = &buf[static_cast<size_t>(r) * static_cast<size_t>(cols)];
                if (flat) {
                    const Color col = t.c[0];
                    const float a = std::clamp(col.a, 0.0f, 1.0f), k = 1 - a;
                    const Premul src{col.r * a, col.g * a, col.b * a, a};
                    // An opaque colour hides what is below, so the samples are simply overwritten.
                    if (k <= 0) {
                        for (Premul* d = row + ca; d != row + cb; ++d) *d = src;
                    } else {
                        for (Premul* d = row + ca; d != row + cb; ++d)
                            *d = {src.r + d->r * k, src.g + d->g * k, src.b + d->b * k, src.a + d->a * k};
                    }
                    continue;
                }
                for (int c = ca; c < cb; ++c) {
                    const Vec2 sp{static_cast<float>(sx0 + c) + 0.5f, sy};
                    // Each weight is the area opposite a corner over the whole area, so it is 1 at
                    // that corner and 0 along the far edge. The third follows because the weights
                    // add up to 1.
                    float b0 = Edge(t.p[1], t.p[2], sp) / area, b1 = Edge(t.p[2], t.p[0], sp) / area;
                    float b2 = 1 - b0 - b1;
                    Color col{t.c[0].r * b0 + t.c[1].r * b1 + t.c[2].r * b2,
                              t.c[0].g * b0 + t.c[1].g * b1 + t.c[2].g * b2,
                              t.c[0].b * b0 + t.c[1].b * b1 + t.c[2].b * b2,
                              t.c[0].a * b0 + t.c[1].a * b1 + t.c[2].a * b2};
                    Premul& d = row[c];
                    const float a = std::clamp(col.a, 0.0f, 1.0f), k = 1 - a;
                    d = {col.r * a + d.r * k, col.g * a + d.g * k, col.b * a + d.b * k, a + d.a * k};
                }
            }
        }
        // Average each pixel's samples (premultiplied, so clear samples do not darken edges).
        for (int ry = 0; ry < rowsOut; ++ry) {
            uint8_t* out = texture.Row(band + ry) + static_cast<size_t>(px0) * 4;
            const Premul* top = &buf[static_cast<size_t>(ry * S) * static_cast<size_t>(cols)];
            for (int cx = 0; cx < px1 - px0; ++cx, out += 4) {
                Premul sum;
                for (int j = 0; j < S; ++j) {
                    const Premul* p = top + static_cast<size_t>(j) * static_cast<size_t>(cols) + cx * S;
                    for (int i = 0; i < S; ++i) {
                        sum.r += p[i].r;
                        sum.g += p[i].g;
                        sum.b += p[i].b;
                        sum.a += p[i].a;
                    }
                }
                // Nothing visible here: the pixel is written clear, which also avoids dividing by
                // a zero alpha.
                if (sum.a <= 1e-6f) {
                    out[0] = out[1] = out[2] = out[3] = 0;
                    continue;
                }
                // Dividing by the summed alpha undoes the premultiplying, while alpha itself is
                // averaged over all samples. If 3 of 9 samples are opaque red and the rest clear,
                // red is 3 / 3 = 255 and alpha 3 / 9 = 85.
                const float k = 1 / sum.a;
                out[0] = ToByte(sum.r * k);
                out[1] = ToByte(sum.g * k);
                out[2] = ToByte(sum.b * k);
                out[3] = ToByte(sum.a * inv);
            }
        }
    }
    texture.Touch();
}

namespace {

// Changes the caller's values, so the size given to the texture and the one captured by its
// painter agree. 5000x0 becomes 4096x1.
void ClampPictureSize(int& width, int& height) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        Log::Warning("art raster: texture size " + std::to_string(width) + "x" + std::to_string(height) +
                     " out of range; clamping to 1..4096");
        width = std::clamp(width, 1, 4096);
        height = std::clamp(height, 1, 4096);
    }
}

PixelRect Whole(int width, int height) {
    return {.x = 0, .y = 0, .w = static_cast<float>(width), .h = static_cast<float>(height)};
}

}  // namespace

std::shared_ptr<Texture> RenderArtToTexture(const Art& art, int width, int height,
                                            const RasterOptions& options) {
    ClampPictureSize(width, height);
    return Texture::CreatePaintable(
        width, height,
        [snapshot = ArtSnapshot::Of(art), width, height, options](Texture& t) {
            DrawArtInto(t, snapshot, Whole(width, height), options.samples, options.fit);
        },
        options.background);
}

// The size is asked of the texture, as it may have been clamped from the one passed in.
bool WriteArtPng(const Art& art, int width, int height, const std::string& path,
                 const RasterOptions& options) {
    auto texture = RenderArtToTexture(art, width, height, options);
    return WritePng(path, texture->width(), texture->height(), texture->pixels());
}

// Keeps the art rather than a snapshot, so its mesh and box are asked for at painting time and
// changes made until then show. With null art the painter draws nothing.
std::shared_ptr<Texture> RenderArtToTextureLazily(std::shared_ptr<const Art> art, int width, int height,
                                                  const RasterOptions& options) {
    ClampPictureSize(width, height);
    return Texture::CreatePaintable(
        width, height,
        [art = std::move(art), width, height, options](Texture& t) {
            if (art) DrawArtInto(t, *art, Whole(width, height), options.samples, options.fit);
        },
        options.background);
}

}  // namespace engine
