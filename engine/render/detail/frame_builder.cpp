#include "engine/render/detail/frame_builder.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/art/art_image.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/detail/radial_fill.hpp"

namespace engine {

namespace {

// Cameras with a target texture come first, so a texture is filled before a screen camera may show
// it. Equal depths compare false both ways, which leaves such cameras in the order they were
// found.
bool DrawsBefore(const Camera& a, const Camera& b) {
    if (bool(a.targetTexture) != bool(b.targetTexture)) return bool(a.targetTexture);
    return a.depth < b.depth;
}

// Adding a half rounds to the nearest byte instead of down: 0.5 gives 127.5 + 0.5 = 128, and 1
// stays 255.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float Length2(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Pictures go to the back-end in cells at most this many pixels across: SDL's software renderer maps
// textures wrongly on big textured triangles (wide pictures, or big quads reaching past the target).
constexpr float kPictureCell = 256;

// The art batch's quad (its four corners) as a grid of cells, the picture's coordinates spread over it.
void GridOfQuad(const DrawBatch& b, int nx, int ny, std::vector<DrawVertex>& vertices,
                std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    // Corners 0, 1 and 3 span the grid, so the quad is taken as a parallelogram and corner 2 is
    // not read; corner 0's colour serves the whole grid.
    const Vec3 o = b.vertices[0].position;
    const Vec3 du = b.vertices[1].position - o, dv = b.vertices[3].position - o;
    const Color c = b.vertices[0].color;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            float s = static_cast<float>(i) / static_cast<float>(nx),
                  t = static_cast<float>(j) / static_cast<float>(ny);
            vertices.push_back({o + du * s + dv * t, c, {s, t}});
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // A row holds nx + 1 vertices. With nx = 2 the first cell is the triangles 0, 1, 4 and
            // 0, 4, 3.
            int k = j * (nx + 1) + i;
            indices.insert(indices.end(), {k, k + 1, k + nx + 2, k, k + nx + 2, k + nx + 1});
        }
}

// An upright picture shown at its own size (within a pixel) lands on whole pixels, texel for pixel: SDL
// then copies it as it is, many times faster than stretching it by a fraction of a pixel. Fills vertices
// (target pixels, at the quad's distance) and indices with cells of at most kPictureCell; false when the quad
// is turned, mirrored or stretched.
bool SnapToPixels(Vec3 p0, Vec3 p1, Vec3 p3, const Texture& tex, std::vector<DrawVertex>& vertices,
                  std::vector<int>& indices) {
    const float eps = 1e-3f;
    // Target y runs down, so an upright quad has corner 3 above corner 0 with the smaller y, and
    // corner 1 to the right.
    if (std::fabs(p0.y - p1.y) > eps || std::fabs(p0.x - p3.x) > eps || p1.x <= p0.x || p3.y >= p0.y)
        return false;
    const int w = tex.width(), h = tex.height();
    if (std::fabs((p1.x - p0.x) - static_cast<float>(w)) > 1 ||
        std::fabs((p0.y - p3.y) - static_cast<float>(h)) > 1)
        return false;
    // The picture is centred on the quad, then rounded: edges at 10.3 and 110.5 with a width of
    // 100 give 10.4, so it starts at pixel 10.
    const float left = std::round((p0.x + p1.x - static_cast<float>(w)) * 0.5f);
    const float top = std::round((p3.y + p0.y - static_cast<float>(h)) * 0.5f);
    const int step = static_cast<int>(kPictureCell);
    const int nx = (w + step - 1) / step, ny = (h + step - 1) / step;
    vertices.clear();
    indices.clear();
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            // The last cell takes what is left: a width of 300 makes two cells, with x at 0, 256
            // and 300.
            const int x = std::min(i * step, w), y = std::min(j * step, h);
            // Our v runs up the picture, from its bottom row.
            vertices.push_back({{left + static_cast<float>(x), top + static_cast<float>(y), p0.z},
                                Color::White(),
                                {static_cast<float>(x) / static_cast<float>(w),
                                 1 - static_cast<float>(y) / static_cast<float>(h)}});
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            int k = j * (nx + 1) + i;
            indices.insert(indices.end(), {k, k + 1, k + nx + 2, k, k + nx + 2, k + nx + 1});
        }
    return true;
}

// The texture coordinate of the texel edge nearest t (0..1) on a picture size texels across, such that
// (int)(u * size) is that edge: SDL works out a copied rectangle's texels so, and x / size alone can land a
// hair under the edge, losing a row: the cell is then stretched from one texel fewer instead of copied.
float TexelEdge(float t, int size) {
    const float n = static_cast<float>(size), edge = std::round(t * n);
    float u = edge / n;
    while (u < 1 && u * n < edge) u = std::nextafter(u, 2.0f);
    return std::min(u, 1.0f);
}

// A quad showing a whole picture (its corners' coordinates the picture's corners, one colour), as its corners
// at (0, 0), (1, 0) and (0, 1) projected; false for anything else, or when it is not a parallelogram
// on the target (its two triangles would not cover what one upright picture shows).
bool WholePictureQuad(const std::vector<DrawVertex>& v, const std::vector<int>& idx, Vec2 uvScale,
                      Vec2 uvOffset, const FrameBuilder::Projection& proj, Vec3 (&corners)[3]) {
    if (v.size() != 4 || idx.size() != 6) return false;
    int seen = 0;
    for (int i : idx) {
        if (i < 0 || i > 3) return false;
        seen |= 1 << i;
    }
    if (seen != 15 || idx[0] == idx[1] || idx[1] == idx[2] || idx[0] == idx[2] || idx[3] == idx[4] ||
        idx[4] == idx[5] || idx[3] == idx[5])
        return false;
    Vec3 at[4];
    bool found[4] = {false, false, false, false};
    for (const DrawVertex& d : v) {
        if (!(d.color == v[0].color)) return false;
        const Vec2 uv{d.uv.x * uvScale.x + uvOffset.x, d.uv.y * uvScale.y + uvOffset.y};
        const float e = 1e-4f;
        const bool u0 = std::fabs(uv.x) < e, u1 = std::fabs(uv.x - 1) < e, v0 = std::fabs(uv.y) < e,
                   v1 = std::fabs(uv.y - 1) < e;
        if (!(u0 || u1) || !(v0 || v1)) return false;
        const int corner = (u1 ? 1 : 0) + (v1 ? 2 : 0);
        if (found[corner]) return false;
        found[corner] = true;
        at[corner] = proj.Apply(d.position);
    }
    const Vec3 far = at[1] + at[2] - at[0];
    if (std::fabs(far.x - at[3].x) > 0.05f || std::fabs(far.y - at[3].y) > 0.05f) return false;
    // The diagonal the two triangles share must be a diagonal of the quad.
    int shared = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j) shared += idx[i] == idx[j];
    if (shared != 2) return false;
    corners[0] = at[0], corners[1] = at[1], corners[2] = at[2];
    return true;
}

// Whether a picture on corners (lower-left, lower-right, upper-left on the target) is better made upright
// at the size it is shown: when it is turned or mirrored, or shrunk (the back-end fills each such pixel
// many times slower than it copies one). An upright picture at its own size is copied as it is, and one
// shown larger (mostly a few texels of colour stretched) would only cost memory.
bool BetterUpright(const Vec3 (&c)[3], const Texture& tex) {
    const float eps = 1e-3f;
    const bool upright = std::fabs(c[0].y - c[1].y) <= eps && std::fabs(c[0].x - c[2].x) <= eps &&
                         c[1].x > c[0].x && c[2].y < c[0].y;
    if (!upright) return true;
    return c[1].x - c[0].x < static_cast<float>(tex.width()) - 1 ||
           c[0].y - c[2].y < static_cast<float>(tex.height()) - 1;
}

// The area of triangle abc within [0, w] x [0, h].
double ClippedArea(Vec2 a, Vec2 b, Vec2 c, float w, float h) {
    Vec2 poly[9] = {a, b, c}, next[9];
    int n = 3;
    // One edge of the screen at a time: x >= 0, x <= w, y >= 0, y <= h.
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        auto inside = [&](Vec2 p) {
            switch (edge) {
                case 0:
                    return p.x >= 0;
                case 1:
                    return p.x <= w;
                case 2:
                    return p.y >= 0;
                default:
                    return p.y <= h;
            }
        };
        auto cross = [&](Vec2 p, Vec2 q) {
            float t = edge == 0   ? (0 - p.x) / (q.x - p.x)
                      : edge == 1 ? (w - p.x) / (q.x - p.x)
                      : edge == 2 ? (0 - p.y) / (q.y - p.y)
                                  : (h - p.y) / (q.y - p.y);
            return Vec2{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            Vec2 p = poly[i], q = poly[(i + 1) % n];
            if (inside(p)) {
                next[m++] = p;
                if (!inside(q)) next[m++] = cross(p, q);
            } else if (inside(q)) {
                next[m++] = cross(p, q);
            }
        }
        n = m;
        std::copy(next, next + m, poly);
    }
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::fabs(twice) * 0.5;
}

}  // namespace

double FrameBuilder::Overdraw(const DrawList& list, float width, float height) {
    if (!(width > 0) || !(height > 0)) return 0;
    double filled = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (const DrawPass& pass : list.passes()) {
        if (pass.target) continue;
        for (uint32_t k = pass.firstCommand; k < pass.firstCommand + pass.commandCount; ++k) {
            const DrawCommand& c = list.commands()[k];
            for (uint32_t i = 0; i + 2 < c.indexCount; i += 3) {
                auto at = [&](uint32_t j) {
                    const DrawListVertex& p =
                        v[c.firstVertex + static_cast<uint32_t>(idx[c.firstIndex + i + j])];
                    return Vec2{p.x, p.y};
                };
                filled += ClippedArea(at(0), at(1), at(2), width, height);
            }
        }
    }
    return filled / (static_cast<double>(width) * height);
}

Vec3 FrameBuilder::Projection::Apply(Vec3 p) const {
    if (flat) return {p.x, height - p.y, 0};
    Vec3 v = view.MultiplyPoint(p);
    // Only perspective divides by distance. A point in the camera's plane gives values that are
    // not finite, and EmitBatch drops the batch on them.
    float k = perspective ? 1.0f / v.z : 1.0f;
    return {cx + v.x * sx * k, cy - v.y * sy * k, v.z};
}

FrameBuilder::Projection FrameBuilder::ForCamera(const Camera& cam) {
    Projection p;
    const Transform& t = cam.transform();
    p.view = Mat4::TRS({}, t.rotation().Inverse(), {1, 1, 1}) * Mat4::TRS(-t.position(), {}, {1, 1, 1});
    float w = static_cast<float>(cam.pixelWidth()), h = static_cast<float>(cam.pixelHeight());
    p.perspective = !cam.orthographic;
    float halfH = cam.orthographic ? cam.orthographicSize : std::tan(cam.fieldOfView * 0.5f * kDeg2Rad);
    if (std::fabs(halfH) < 1e-12f) halfH = 1e-12f;
    float halfW = halfH * cam.aspect();
    // Pixels per view unit, in perspective at distance 1. A 720-pixel height with orthographicSize
    // 5 gives sy = 360 / 5 = 72.
    p.sx = 0.5f * w / halfW;
    p.sy = 0.5f * h / halfH;
    p.cx = 0.5f * w;
    p.cy = 0.5f * h;
    p.height = h;
    // An orthographic view has no near limit here, so drawers behind the camera's position are
    // drawn too.
    p.minZ = cam.orthographic ? -1e30f : cam.nearClip;
    return p;
}

// Keeps one projection for each place in the camera order. Moves of the camera reach the key
// through PlacementEpoch; the lens and size settings are plain values that can change without
// notice, so they are compared themselves.
FrameBuilder::Projection FrameBuilder::ProjectionOf(size_t k, const Camera& cam) {
    if (cameraMemos_.size() <= k) cameraMemos_.resize(k + 1);
    CameraMemo& m = cameraMemos_[k];
    const CameraMemo::Key now{
        &cam,         PlacementEpoch(), cam.orthographic, cam.orthographicSize, cam.fieldOfView,
        cam.nearClip, cam.pixelWidth(), cam.pixelHeight()};
    if (!(now == m.key)) {
        m.key = now;
        m.projection = ForCamera(cam);
    }
    return m.projection;
}

FrameBuilder::Projection FrameBuilder::Flat(float height) {
    Projection p;
    p.flat = true;
    p.height = height;
    return p;
}

// Lists the active drawers anew, overlay ones apart with their canvas. The pointers kept here are
// raw, and Build calls this again when the structure version moves.
void FrameBuilder::Gather(World& world) {
    world_.clear();
    overlay_.clear();
    world.ForEachFound<Drawer>([&](Drawer* d) {
        if (!d->isActiveAndEnabled()) return;
        GameObject* go = &d->gameObject();
        Entry e{d, go, world.TreeOrder(go), nullptr};
        if (d->isOverlay()) {
            e.canvas = go->GetComponentInParent<Canvas>();
            overlay_.push_back(e);
        } else {
            world_.push_back(e);
        }
    });
    // Creation order within an object, tree order between objects.
    auto byTree = [](const Entry& a, const Entry& b) { return a.treeOrder < b.treeOrder; };
    std::stable_sort(world_.begin(), world_.end(), byTree);
    std::stable_sort(overlay_.begin(), overlay_.end(), byTree);
    givenWorld_.resize(world_.size());
    givenOverlay_.resize(overlay_.size());
    // After sorting, a slot may belong to another drawer. Clearing valid makes the next
    // CollectInto report a difference, and Emit replays nothing for a drawer that differs; the
    // buffers keep their room.
    for (Given& g : givenWorld_) g.valid = false;
    for (Given& g : givenOverlay_) g.valid = false;
    gathered_ = world.structureVersion();
    gatheredWorld_ = &world;
}

namespace {

void Put(std::vector<uint32_t>& key, uint32_t v) {
    key.push_back(v);
}
void Put(std::vector<uint32_t>& key, int v) {
    key.push_back(static_cast<uint32_t>(v));
}
// The bits are stored, so the key compares exactly: 0 and -0 count as different, and a NaN equals
// itself.
void Put(std::vector<uint32_t>& key, float v) {
    key.push_back(std::bit_cast<uint32_t>(v));
}
void Put(std::vector<uint32_t>& key, uint64_t v) {
    key.push_back(static_cast<uint32_t>(v));
    key.push_back(static_cast<uint32_t>(v >> 32));
}
void Put(std::vector<uint32_t>& key, const void* p) {
    Put(key, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)));
}
void Put(std::vector<uint32_t>& key, Color c) {
    Put(key, c.r), Put(key, c.g), Put(key, c.b), Put(key, c.a);
}

// Position, colour and texture coordinate make 3 + 4 + 2 floats with no padding between them;
// padding holds no defined value and could make equal vertices differ in SameWords.
static_assert(sizeof(DrawVertex) == 9 * sizeof(float), "vertices are compared as floats");

// Small arrays compared in line: most batches are one quad.
template <class T>
bool SameWords(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    const size_t n = a.size() * sizeof(T) / sizeof(uint32_t);
    const auto* x = reinterpret_cast<const uint32_t*>(a.data());
    const auto* y = reinterpret_cast<const uint32_t*>(b.data());
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Two inactive cuts are equal whatever their other fields hold, so leftover angles cause no
// redraw.
bool SameRadial(const RadialCut& a, const RadialCut& b) {
    return a.active == b.active && (!a.active || (a.centre == b.centre && a.startDegrees == b.startDegrees &&
                                                  a.amount == b.amount && a.clockwise == b.clockwise));
}

// Art and textures are compared by address only; what ArtInputs records about the art is compared
// by CollectInto. The arrays come last, after the cheap tests.
bool SameBatch(const DrawBatch& a, const DrawBatch& b) {
    return a.texture == b.texture && a.art == b.art && a.artImage == b.artImage &&
           a.materialUv == b.materialUv && a.tintByMaterial == b.tintByMaterial &&
           SameRadial(a.radial, b.radial) && SameWords(a.indices, b.indices) &&
           SameWords(a.vertices, b.vertices);
}

}  // namespace

void FrameBuilder::ArtsOf(const DrawSink& batches, std::vector<ArtInputs>& arts) {
    arts.clear();
    for (const DrawBatch& b : batches)
        if (b.art) arts.push_back(ArtInputs::Of(b.art));
}

bool FrameBuilder::CollectInto(const Entry& e, Given& given) {
    const Material& m = e.drawer->drawMaterial();  // everything of it that drawing reads
    const MaterialState material{&m, m.stamp(), m.blend};
    const uint64_t stamp = e.drawer->inputsStamp();
    if (stamp != 0 && given.valid && stamp == given.stamp) {
        // The same inputs give the same batches, showing art in the same state (its stamp is among
        // the inputs): only the material may differ.
        const bool same = material == given.material;
        given.material = material;
        given.same = same;
        return same;
    }
    scratch_.clear();
    e.drawer->Collect(scratch_);
    ArtsOf(scratch_, scratchArts_);
    given.stamp = stamp;
    bool same = given.valid && material == given.material && scratchArts_ == given.arts &&
                scratch_.size() == given.batches.size();
    for (size_t i = 0; same && i < scratch_.size(); ++i) same = SameBatch(scratch_[i], given.batches[i]);
    if (!same) {
        given.batches.AssignFrom(scratch_);
        given.arts = scratchArts_;
        given.material = material;
        given.valid = true;
    }
    given.same = same;
    return same;
}

void FrameBuilder::Forget() {
    builtList_ = nullptr;
    for (std::vector<Given>* given : {&givenWorld_, &givenOverlay_})
        for (Given& g : *given) {
            g.valid = false;
            for (Emitted& e : g.emitted) e.valid = false;
        }
}

bool FrameBuilder::CollectAll() {
    bool same = true;
    // CollectInto must stand left of &&: with same first, one changed drawer would leave those
    // after it with old batches.
    for (size_t i = 0; i < world_.size(); ++i) same = CollectInto(world_[i], givenWorld_[i]) && same;
    for (size_t i = 0; i < overlay_.size(); ++i) same = CollectInto(overlay_[i], givenOverlay_[i]) && same;
    return same;
}

void FrameBuilder::Build(World& world, DrawList& list) {
    ArtImage::NewFrame();
    upright_.NewFrame();
    ++builds_;
    bool regathered = gatheredWorld_ != &world || gathered_ != world.structureVersion();
    if (regathered) Gather(world);

    cameras_.clear();
    world.ForEachFound<Camera>([&](Camera* c) {
        if (c->isActiveAndEnabled()) cameras_.push_back(c);
    });
    // Stable, in place: there are a few cameras.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && DrawsBefore(*cameras_[j], *cameras_[j - 1]); --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    // Each drawer keeps what it emitted through each camera: room made before anything is emitted, so
    // what the frame records stays where it is.
    const size_t views = std::max<size_t>(1, cameras_.size());
    if (regathered || views > views_) {
        views_ = std::max(views_, views);
        for (Given& g : givenWorld_)
            if (g.emitted.size() < views_) g.emitted.resize(views_);
        for (Given& g : givenOverlay_)
            if (g.emitted.empty()) g.emitted.resize(1);
    }
    // Distances along each camera's view follow from poses alone.
    const bool samePoses = depthsAt_ == PlacementEpoch() && cameras_ == depthCameras_;
    if (!samePoses) {
        depthsAt_ = PlacementEpoch();
        depthCameras_ = cameras_;
        depths_.assign(cameras_.size() * world_.size(), KnownDepth{});
    }

    // What each camera sees, in what order, and how it projects: the frame's inputs besides the drawers'.
    // The order goes in as the drawing sequence itself, so drawers moving without passing one another
    // leave it as it was.
    std::swap(frameKey_, lastFrameKey_);
    frameKey_.clear();
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    Put(frameKey_, sw), Put(frameKey_, sh);
    std::swap(projections_, lastProjections_);
    projections_.clear();
    items_.clear();
    cameraItems_.clear();
    for (size_t k = 0; k < cameras_.size(); ++k) {
        Camera* cam = cameras_[k];
        const Projection& proj = projections_.emplace_back(ProjectionOf(k, *cam));
        Put(frameKey_, cam);
        Put(frameKey_, cam->targetTexture.get());
        Put(frameKey_, static_cast<int>(cam->clear));
        Put(frameKey_, cam->backgroundColor);
        Put(frameKey_, cam->pixelWidth()), Put(frameKey_, cam->pixelHeight());
        const size_t firstItem = items_.size();
        for (const Entry& e : world_) {
            if (!cam->Draws(*e.object)) continue;
            KnownDepth& known = depths_[k * world_.size() + static_cast<size_t>(&e - world_.data())];
            if (!known.known) known = {proj.view.MultiplyPoint(e.object->transform().position()).z, true};
            items_.push_back(Item{e.drawer->sortingLayerOrder(), e.drawer->sortingOrder, known.depth,
                                  static_cast<uint32_t>(&e - world_.data()), &e});
        }
        auto first = items_.begin() + static_cast<std::ptrdiff_t>(firstItem);
        std::sort(first, items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.seq < b.seq;
        });
        Put(frameKey_, static_cast<uint32_t>(items_.size() - firstItem));
        for (auto it = first; it != items_.end(); ++it) Put(frameKey_, it->seq);
        cameraItems_.push_back(items_.size());
    }
    // The interface, above every camera, by canvas order and then tree order.
    overlayOrder_.clear();
    for (size_t i = 0; i < overlay_.size(); ++i) {
        const Entry& e = overlay_[i];
        overlayOrder_.emplace_back(e.canvas ? e.canvas->sortingOrder : e.drawer->overlayOrder(),
                                   static_cast<uint32_t>(i));
    }
    std::sort(overlayOrder_.begin(), overlayOrder_.end());
    for (auto& [order, i] : overlayOrder_) Put(frameKey_, i);

    // Every drawer is asked what it draws; when nothing at all differs from the last frame (and that
    // frame left no art picture to settle), the last list stands as it is.
    const bool sameDrawers = CollectAll();
    const bool sameFrame = !regathered && builtList_ == &list && frameKey_ == lastFrameKey_;
    keptLast_ = sameDrawers && settled_ && sameFrame && projections_ == lastProjections_;
    patchedLast_ = false;
    if (keptLast_) return;
    unsettled_.clear();
    // The same drawers in the same order: those that changed are made again and put over their old
    // vertices, as long as each still sends what it sent before in the same shape.
    if (sameFrame && Patch(list)) {
        patchedLast_ = true;
        Settle();
        return;
    }

    list.Clear();
    stats_ = {};
    stats_.drawers = static_cast<int>(world_.size() + overlay_.size());
    settled_ = true;
    builtList_ = &list;
    bool screenCleared = false;
    size_t firstItem = 0;
    for (size_t k = 0; k < cameras_.size(); ++k) {
        Camera* cam = cameras_[k];
        bool solid = cam->clear == CameraClear::SolidColor;
        if (cam->targetTexture) {
            list.BeginPass(cam->targetTexture, solid, cam->backgroundColor);
        } else {
            // The screen is cleared before anything draws on it, black unless the camera has a colour.
            list.BeginPass(nullptr, solid || !screenCleared, solid ? cam->backgroundColor : Color::Black());
            screenCleared = true;
        }
        const Projection& proj = projections_[k];
        float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
        for (size_t it = firstItem; it < cameraItems_[k]; ++it)
            Emit(givenWorld_[items_[it].seq], k, *items_[it].entry->drawer, proj, w, h, list);
        firstItem = cameraItems_[k];
    }

    list.BeginPass(nullptr, !screenCleared, Color::Black());
    Projection flat = Flat(sh);
    for (auto& [order, i] : overlayOrder_) Emit(givenOverlay_[i], 0, *overlay_[i].drawer, flat, sw, sh, list);
    Settle();

    stats_.triangles = static_cast<int>(list.triangleCount());
    stats_.drawCalls = static_cast<int>(list.commands().size());
    list.Seal();
}

void FrameBuilder::Settle() {
    for (auto& [image, emitted] : unsettled_)
        if (!image->steady()) {
            settled_ = false;
            if (emitted) emitted->valid = false;
        }
    unsettled_.clear();
}

bool FrameBuilder::Patch(DrawList& list) {
    settled_ = true;
    size_t firstItem = 0;
    for (size_t k = 0; k < cameras_.size(); ++k) {
        const Camera* cam = cameras_[k];
        const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
        for (size_t it = firstItem; it < cameraItems_[k]; ++it)
            if (!PatchOne(givenWorld_[items_[it].seq], k, *items_[it].entry->drawer, projections_[k], w, h,
                          list))
                return false;
        firstItem = cameraItems_[k];
    }
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const Projection flat = Flat(sh);
    for (auto& [order, i] : overlayOrder_)
        if (!PatchOne(givenOverlay_[i], 0, *overlay_[i].drawer, flat, sw, sh, list)) return false;
    return true;
}

bool FrameBuilder::PatchOne(Given& given, size_t view, const Drawer& d, const Projection& proj, float width,
                            float height, DrawList& list) {
    Emitted& e = given.through(view);
    if (given.same && e.valid && e.width == width && e.height == height && e.projection == proj) return true;
    if (!e.placed) return false;
    // Made again aside; the old shape kept to compare.
    oldRuns_ = e.runs;  // copies: each record keeps its own room
    oldIndices_ = e.indices;
    const uint32_t at = e.listVertex;
    patch_.Clear();
    Emit(given, view, d, proj, width, height, patch_);
    e.listVertex = at;
    bool sameShape = e.placed && e.runs.size() == oldRuns_.size() && e.indices == oldIndices_;
    for (size_t r = 0; sameShape && r < e.runs.size(); ++r) {
        const Emitted::Run &a = e.runs[r], &b = oldRuns_[r];
        sameShape = a.texture == b.texture && a.blend == b.blend && a.vertexCount == b.vertexCount &&
                    a.indexCount == b.indexCount;
    }
    if (!sameShape) return false;
    list.PatchVertices(at, e.vertices.data(), e.vertices.size());
    return true;
}

void FrameBuilder::Emit(Given& given, size_t view, const Drawer& d, const Projection& proj, float width,
                        float height, DrawList& list) {
    Emitted& e = given.through(view);
    const size_t firstVertex = list.vertices().size();
    // Kept from the last frame, or made this frame already (by a patch that did not hold).
    if ((e.madeAt == builds_ || (given.same && e.valid)) && e.width == width && e.height == height &&
        e.projection == proj) {
        // Same batches through the same camera: what it put in the list last time, put again.
        const DrawListVertex* v = e.vertices.data();
        const int* i = e.indices.data();
        for (const Emitted::Run& r : e.runs) {
            int* out = nullptr;
            int base = 0;
            DrawListVertex* ov = list.Append(r.texture, r.blend, r.vertexCount, r.indexCount, &out, &base);
            std::copy(v, v + r.vertexCount, ov);
            for (uint32_t k = 0; k < r.indexCount; ++k) out[k] = base + i[k];
            v += r.vertexCount;
            i += r.indexCount;
        }
        e.listVertex = static_cast<uint32_t>(firstVertex);
        e.placed = true;  // exactly what it recorded
        // Made this frame with something left to settle (an upright picture still to come): the frame
        // is not settled, or a kept frame would stop asking for it.
        if (!e.valid) settled_ = false;
        return;
    }
    e.runs.clear();
    e.vertices.clear();
    e.indices.clear();
    e.projection = proj;
    e.width = width, e.height = height;
    e.valid = true;  // until a batch shows art whose picture is still to settle
    e.madeAt = builds_;
    recording_ = &e;
    for (const DrawBatch& b : given.batches) EmitBatch(d, b, proj, width, height, list);
    recording_ = nullptr;
    // Its vertices lie together in the list, to be put over in place, unless some of them went unrecorded.
    e.listVertex = static_cast<uint32_t>(firstVertex);
    e.placed = list.vertices().size() - firstVertex == e.vertices.size();
}

void FrameBuilder::EmitBatch(const Drawer& d, const DrawBatch& b, const Projection& proj, float width,
                             float height, DrawList& list) {
    const Material& m = d.drawMaterial();
    std::shared_ptr<Texture> tex = b.texture ? b.texture : m.mainTexture();
    bool plain = !tex || tex.get() == Texture::White().get();
    const std::vector<DrawVertex>* verts = &b.vertices;
    const std::vector<int>* idx = &b.indices;
    bool materialUv = b.materialUv;
    bool onScreen = false;  // verts are already target pixels
    Vec3 turned[3];         // a whole picture's corners on the target, when it may be made upright
    bool hasTurned = false;

    if (b.art && b.vertices.size() >= 4) {
        std::shared_ptr<Texture> picture;
        if (plain && b.artImage) {
            Vec3 p0 = proj.Apply(b.vertices[0].position), p1 = proj.Apply(b.vertices[1].position);
            Vec3 p2 = proj.Apply(b.vertices[2].position), p3 = proj.Apply(b.vertices[3].position);
            // Off the target altogether: no picture is made and nothing is sent.
            float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
            float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
            if (x1 < 0 || y1 < 0 || x0 > width || y0 > height) return;
            picture = b.artImage->TextureFor(*b.art, Length2(p1.x - p0.x, p1.y - p0.y),
                                             Length2(p3.x - p0.x, p3.y - p0.y));
            // The next frame may make another picture; known once the frame's last draw of it is done.
            if (!b.artImage->steady()) unsettled_.emplace_back(b.artImage, recording_);
        }
        if (picture) {
            tex = std::move(picture);
            plain = false;
            materialUv = false;
            if (!b.radial.active) {
                Vec3 p0 = proj.Apply(b.vertices[0].position), p1 = proj.Apply(b.vertices[1].position),
                     p3 = proj.Apply(b.vertices[3].position);
                if (SnapToPixels(p0, p1, p3, *tex, expanded_, expandedIdx_)) {
                    onScreen = true;
                } else {
                    turned[0] = p0, turned[1] = p1, turned[2] = p3;
                    hasTurned = true;
                    auto cells = [&](Vec3 a, Vec3 c) {
                        return std::clamp(
                            static_cast<int>(std::ceil(Length2(c.x - a.x, c.y - a.y) / kPictureCell)), 1, 64);
                    };
                    GridOfQuad(b, cells(p0, p1), cells(p0, p3), expanded_, expandedIdx_);
                }
                for (DrawVertex& v : expanded_) v.color = b.vertices[0].color;
                verts = &expanded_;
                idx = &expandedIdx_;
            }
        } else {
            ArtImage::Expand(b, expanded_, expandedIdx_);
            verts = &expanded_;
            idx = &expandedIdx_;
        }
    }
    if (b.radial.active) {
        if (verts != &expanded_) {
            expanded_.assign(verts->begin(), verts->end());
            expandedIdx_.assign(idx->begin(), idx->end());
            verts = &expanded_;
            idx = &expandedIdx_;
        }
        ClipRadial(expanded_, expandedIdx_, b.radial.centre, b.radial.startDegrees, b.radial.amount,
                   b.radial.clockwise);
    }
    if (verts->empty() || idx->empty()) return;

    const ColorAdjust& adj = m.adjust();
    bool adjust = !adj.neutral();
    // Over a picture, the picture takes every adjustment; the tint takes hue and saturation only, so
    // a tinted picture still turns grey or shifts hue without brightening twice.
    ColorAdjust tintAdj{adj.hue, 0, adj.saturation, 1};
    if (!plain && adjust) tex = m.AdjustedTexture(tex);
    Color tint = m.color();
    Vec2 uvScale = m.mainTextureScale(), uvOffset = m.mainTextureOffset();
    BlendMode blend = m.blend;
    bool repeat = !plain && tex->wrap == TextureWrap::Repeat;
    static const std::shared_ptr<Texture> kNone;
    const std::shared_ptr<Texture>& drawTex = plain ? kNone : tex;

    // Neighbouring vertices mostly share a colour: the adjustment is worked out once for each run.
    Color adjustedFrom, adjusted;
    bool haveAdjusted = false;
    const ColorAdjust& vertexAdj = plain ? adj : tintAdj;
    auto shade = [&](const DrawVertex& v, Vec3 p, ScreenVertex& o) {
        Color c = b.tintByMaterial ? v.color * tint : v.color;
        if (adjust) {
            if (!haveAdjusted || !(c == adjustedFrom)) {
                haveAdjusted = true;
                adjustedFrom = c;
                adjusted = vertexAdj.Apply(c);
            }
            c = adjusted;
        }
        Vec2 uv = materialUv ? Vec2{v.uv.x * uvScale.x + uvOffset.x, v.uv.y * uvScale.y + uvOffset.y} : v.uv;
        o = {p.x, p.y, c, uv.x, uv.y};
    };

    // A whole picture shown turned, mirrored or shrunk: drawn as an upright picture of what it covers,
    // at its own size and in its colour, which the back-end copies, once its place has held.
    bool tintedPicture = false;  // the picture has the vertices' colour
    if (!plain && !repeat && !onScreen && !b.radial.active) {
        if (!hasTurned)
            hasTurned = WholePictureQuad(*verts, *idx, materialUv ? uvScale : Vec2{1, 1},
                                         materialUv ? uvOffset : Vec2{0, 0}, proj, turned);
        if (hasTurned && BetterUpright(turned, *tex)) {
            const Vec2 o{turned[0].x, turned[0].y};
            ScreenVertex first;
            shade((*verts)[0], turned[0], first);
            const UprightPictures::Tint colour{Byte(first.color.r), Byte(first.color.g), Byte(first.color.b),
                                               Byte(first.color.a)};
            const UprightPictures::Upright up = upright_.For(tex, o, Vec2{turned[1].x, turned[1].y} - o,
                                                             Vec2{turned[2].x, turned[2].y} - o, colour);
            if (up.picture) {
                const float w = static_cast<float>(up.picture->width()),
                            h = static_cast<float>(up.picture->height()), z = turned[0].z;
                tex = up.picture;
                SnapToPixels({up.left, up.top + h, z}, {up.left + w, up.top + h, z}, {up.left, up.top, z},
                             *tex, expanded_, expandedIdx_);
                verts = &expanded_;
                idx = &expandedIdx_;
                onScreen = true;
                materialUv = false;
                tintedPicture = true;
            } else if (up.waiting) {
                settled_ = false;  // the next frame may make it
                if (recording_) recording_->valid = false;
            }
        }
    }
    size_t nv = verts->size();
    if (repeat) {
        // Tiling cuts triangles into pieces: made aside, then copied in.
        repeatV_.resize(nv);
        for (size_t i = 0; i < nv; ++i) {
            Vec3 p = onScreen ? (*verts)[i].position : proj.Apply((*verts)[i].position);
            // A drawer crossing the near plane is skipped whole: cheaper than clipping, and the
            // game's scenes keep everything in front of the camera.
            if (!(p.z >= proj.minZ) || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
            shade((*verts)[i], p, repeatV_[i]);
        }
        repeatI_.assign(idx->begin(), idx->end());
        SplitForRepeat(repeatV_, repeatI_);
        verts = nullptr;
        nv = repeatV_.size();
        idx = &repeatI_;
    }

    int* out = nullptr;
    int base = 0;
    DrawListVertex* ov = list.Append(drawTex, blend, nv, idx->size(), &out, &base);
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (size_t i = 0; i < nv; ++i) {
        ScreenVertex s;
        if (verts) {
            Vec3 p = onScreen ? (*verts)[i].position : proj.Apply((*verts)[i].position);
            if (!(p.z >= proj.minZ) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
                list.Shrink(nv, idx->size());
                return;
            }
            shade((*verts)[i], p, s);
            if (tintedPicture) s.color = Color::White();
        } else {
            s = repeatV_[i];
        }
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        DrawListVertex& o = ov[i];
        o.x = s.x;
        o.y = s.y;
        o.r = Byte(s.color.r), o.g = Byte(s.color.g), o.b = Byte(s.color.b), o.a = Byte(s.color.a);
        // Our v runs up the picture; the list's runs down from the top row.
        if (onScreen) {
            o.u = TexelEdge(s.u, tex->width());
            o.v = TexelEdge(1.0f - s.v, tex->height());
        } else {
            o.u = Clamp01(s.u);
            o.v = Clamp01(1.0f - s.v);
        }
    }
    if (x1 < 0 || y1 < 0 || x0 > width || y0 > height) {
        list.Shrink(nv, idx->size());  // wholly outside the target
        return;
    }
    size_t kept = 0;
    int n = static_cast<int>(nv);
    for (int i : *idx)
        if (i >= 0 && i < n) out[kept++] = base + i;
    kept -= kept % 3;
    if (recording_ && kept > 0) {
        recording_->runs.push_back({drawTex, blend, static_cast<uint32_t>(nv), static_cast<uint32_t>(kept)});
        recording_->vertices.insert(recording_->vertices.end(), ov, ov + nv);
        for (size_t k = 0; k < kept; ++k) recording_->indices.push_back(out[k] - base);
    }
    list.Shrink(0, idx->size() - kept);
}

}  // namespace engine
