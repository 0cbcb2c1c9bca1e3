#include "engine/art/art_image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/art/art_raster.hpp"

namespace engine {

namespace {
long g_made = 0;
// Samples (pixels times samples per pixel) filled for pictures this frame, and the most a frame fills
// when it has already made one: about 4 ms of software drawing, so that a screen showing much new art
// spreads its pictures over a few frames instead of stalling one (the rest draw their triangles meanwhile),
// and the pictures of art whose shown size keeps settling anew (swaying scenery) leave a frame within 8 ms.
long g_spent = 0;
uint64_t g_frame = 1;  // counts NewFrame calls: a picture's draws within one frame are weighed together
constexpr long kFrameBudget = 500'000;
// Big pictures take fewer samples: their edges are a smaller share of their pixels.
int SamplesFor(int w, int h) {
    return static_cast<long>(w) * h > 256 * 256 ? 2 : 3;
}
}  // namespace

long ArtImage::madeCount() {
    return g_made;
}

void ArtImage::NewFrame() {
    g_spent = 0;
    ++g_frame;
}

std::shared_ptr<Texture> ArtImage::TextureFor(const Art& art, float width, float height) {
    if (frame_ != g_frame) {  // the first draw of this frame
        frame_ = g_frame;
        drawnThisFrame_ = false;
        waiting_ = false;
    }
    std::shared_ptr<Texture> picture = Choose(art, width, height);
    steady_ = Settles();
    return picture;
}

bool ArtImage::Settles() const {
    if (waiting_) return false;
    if (!drawnThisFrame_ || !texture_) return true;
    // The same draws again: each weighs its size against the draw before it, and the next frame's first
    // against this frame's last, so a picture is made only where those two sizes agree and differ from
    // the picture's.
    return !(firstW_ == lastW_ && firstH_ == lastH_ &&
             (lastW_ != texture_->width() || lastH_ != texture_->height()));
}

std::shared_ptr<Texture> ArtImage::Choose(const Art& art, float width, float height) {
    // Art shown smaller than a pixel still gets a picture (of one pixel): cheaper than its triangles.
    if (!(width > 0) || !(height > 0) || width > kMaxSide || height > kMaxSide) return nullptr;
    int w = std::max(1, static_cast<int>(std::lround(width))),
        h = std::max(1, static_cast<int>(std::lround(height)));
    const bool first = !drawnThisFrame_;
    drawnThisFrame_ = true;
    if (first) firstW_ = w, firstH_ = h;
    // Changed since the previous draw (a picture or not).
    bool changed = seen_ && (version_ != art.version() || origin_ != art.origin || size_ != art.size ||
                             pivot_ != art.pivot);
    seen_ = true;
    version_ = art.version();
    origin_ = art.origin, size_ = art.size, pivot_ = art.pivot;
    changingDraws_ = changed ? changingDraws_ + 1 : 0;
    if (changingDraws_ >= 2) {
        // Shapes that change at every draw would cost a picture each time: their triangles are cheaper.
        texture_.reset();
        waiting_ = true;
        return nullptr;
    }
    pendingShapes_ = pendingShapes_ || changed;
    bool make = !texture_ || pendingShapes_;
    if (!make && (w != texture_->width() || h != texture_->height())) {
        // A new size is made once it holds for two draws, or at once when the picture would be
        // stretched far beyond its pixels.
        bool settled = w == lastW_ && h == lastH_;
        bool outgrown = w > texture_->width() * 3 / 2 || h > texture_->height() * 3 / 2;
        make = settled || outgrown;
    }
    lastW_ = w, lastH_ = h;
    if (!make) return texture_;
    const int samples = SamplesFor(w, h);
    const long cost = static_cast<long>(w) * h * samples * samples;
    if (g_spent > 0 && g_spent + cost > kFrameBudget) {
        // Its turn comes in a later frame: till then the old picture when only the size moved, else the
        // triangles.
        waiting_ = true;
        return pendingShapes_ ? nullptr : texture_;
    }
    g_spent += cost;  // a kept picture counts as made, so every other picture comes when it would
    pendingShapes_ = false;
    // An earlier draw this frame showed the picture this one replaces.
    if (!first) waiting_ = true;
    // The same shapes at a size shown before (a turning rotor, a pulse): that picture, as it was.
    const Shown now{version_, origin_, size_, pivot_, w, h};
    std::shared_ptr<Texture> before;
    for (Kept& k : kept_)
        if (k.texture && k.shown == now) {
            before = std::move(k.texture);
            break;
        }
    Keep();
    if (before) {
        texture_ = std::move(before);
        shown_ = now;
        return texture_;
    }
    // Painted where it is first drawn or read; its pixels can be let go and painted again.
    auto t = RenderArtToTexture(art, w, h, {.samples = samples, .fit = ArtFit::Stretch});
    t->name = "art";
    texture_ = std::move(t);
    shown_ = now;
    ++g_made;
    return texture_;
}

void ArtImage::Keep() {
    // Pictures of other shapes will not be shown again.
    for (Kept& k : kept_)
        if (k.texture && !k.shown.SameShapes(version_, origin_, size_, pivot_)) k.texture.reset();
    if (!texture_ || !shown_.SameShapes(version_, origin_, size_, pivot_) ||
        static_cast<long>(shown_.w) * shown_.h > kKeptPixels)
        return;
    // The oldest (or an empty place) gives way.
    Kept* slot = &kept_[0];
    for (Kept& k : kept_) {
        if (!k.texture) {
            slot = &k;
            break;
        }
        if (k.age < slot->age) slot = &k;
    }
    slot->texture = std::move(texture_);
    slot->shown = shown_;
    slot->age = ++keptCount_;
}

void ArtImage::MakeBatch(DrawBatch& batch, const Art& art, ArtImage& image, const Vec3 (&corners)[4],
                         Color tint) {
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.art = &art;
    batch.artImage = &image;
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    batch.vertices.resize(4);
    for (int i = 0; i < 4; ++i) batch.vertices[static_cast<size_t>(i)] = {corners[i], tint, kUv[i]};
    batch.indices.resize(6);
    for (int i = 0; i < 6; ++i) batch.indices[static_cast<size_t>(i)] = kQuad[i];
}

void ArtImage::Expand(const DrawBatch& batch, std::vector<DrawVertex>& vertices, std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    if (!batch.art || batch.vertices.size() < 4) return;
    const Mesh& m = *batch.art->mesh();
    // Art is placed by an affine map, so a point's place follows from its place in the box.
    Vec3 o = batch.vertices[0].position;
    Vec3 du = batch.vertices[1].position - o, dv = batch.vertices[3].position - o;
    Color tint = batch.vertices[0].color;
    vertices.resize(m.vertices().size());
    for (size_t i = 0; i < m.vertices().size(); ++i) {
        Vec2 uv = m.uv()[i];
        vertices[i] = {o + du * uv.x + dv * uv.y, m.colors()[i] * tint, uv};
    }
    indices = m.triangles();
}

}  // namespace engine
