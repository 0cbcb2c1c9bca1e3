// Art drawn once: the picture of a piece of vector art at the size it is shown, made by the software
// rasteriser the first time it is drawn and then shown as one textured quad. It is made again only
// when the shapes change or the shown size settles on a new value (while the size keeps changing, as
// in a pop or a pulse, the last picture is stretched). Art whose shapes change at every draw, or that
// is shown larger than kMaxSide pixels, is drawn as triangles instead. A frame makes pictures up to an
// allowance; what is left over is made in the next frames and drawn as triangles meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "engine/art/art.hpp"
#include "engine/render/drawer.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class ArtImage {
  public:
    static constexpr int kMaxSide = 2048;

    // The picture for art shown width x height pixels, or nullptr: draw the triangles.
    std::shared_ptr<Texture> TextureFor(const Art& art, float width, float height);
    // Whether asking again for the same art at the same sizes would give the same without making a
    // picture (false while a picture waits for its size to settle, its turn or its shapes to rest). Art
    // drawn more than once a frame (through several cameras) is weighed over all of that frame's draws
    // so far: ask after the last of them.
    bool steady() const { return steady_; }

    // The art's triangles placed on an art batch's four corners (the way without a picture), with
    // the corners' tint and the art's own colours.
    static void Expand(const DrawBatch& batch, std::vector<DrawVertex>& vertices, std::vector<int>& indices);
    // Fills an art batch with the corners of the art's box (lower-left, lower-right, upper-right,
    // upper-left; world or screen positions), tinted.
    static void MakeBatch(DrawBatch& batch, const Art& art, ArtImage& image, const Vec3 (&corners)[4],
                          Color tint);
    // Starts a frame's allowance of picture making (the frame builder calls it).
    static void NewFrame();
    // How many pictures have been made since start-up (tests and benchmarks).
    static long madeCount();

  private:
    // A few earlier pictures of small sizes are kept while the shapes stay, so art whose shown size
    // comes back (a turning rotor, a pulse) shows the picture it had instead of painting it again.
    static constexpr int kKeptPictures = 3;
    static constexpr long kKeptPixels = 64 * 64;
    // What a picture shows: the shapes' state and its size.
    struct Shown {
        uint64_t version = 0;
        Vec2 origin, size, pivot;
        int w = 0, h = 0;
        bool operator==(const Shown&) const = default;
        bool SameShapes(uint64_t v, Vec2 o, Vec2 s, Vec2 p) const {
            return version == v && origin == o && size == s && pivot == p;
        }
    };
    struct Kept {
        std::shared_ptr<Texture> texture;
        Shown shown;
        uint64_t age = 0;
    };

    std::shared_ptr<Texture> Choose(const Art& art, float width, float height);
    bool Settles() const;
    // Puts the current picture among the kept ones (when small) before another takes its place.
    void Keep();

    std::shared_ptr<Texture> texture_;
    Shown shown_;  // what texture_ shows
    Kept kept_[kKeptPictures];
    uint64_t keptCount_ = 0;
    uint64_t version_ = 0;
    Vec2 origin_, size_, pivot_;
    int lastW_ = 0, lastH_ = 0;  // the size asked for at the previous draw
    int changingDraws_ = 0;      // draws in a row that found the shapes changed
    bool seen_ = false;
    bool pendingShapes_ = false;  // the shapes changed and the picture is not made yet
    bool steady_ = false;
    // This frame's draws: which frame, the size of its first, and whether one waits or was shown a
    // picture that a later draw replaced.
    uint64_t frame_ = 0;
    int firstW_ = 0, firstH_ = 0;
    bool drawnThisFrame_ = false, waiting_ = false;
};

}  // namespace engine
