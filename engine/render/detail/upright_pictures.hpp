// Pictures shown turned, made once as upright pictures of the pixels they cover: SDL's software renderer
// copies an upright picture on whole pixels, while it fills a turned one's triangles pixel by pixel, many
// times slower. A picture is made once its place on screen (up to whole pixels) has held for kHoldFrames
// frames; while it keeps moving, the turned picture is drawn as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// A colour a picture is made in (RGBA bytes, as the back-end modulates a picture).
struct PictureTint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const PictureTint&) const = default;
};

class UprightPictures {
  public:
    using Tint = PictureTint;
    // Upright pictures larger than this on a side are not made.
    static constexpr int kMaxSide = 1024;
    // Frames a place must hold before its picture is made: what settles (cards, buttons) holds for
    // seconds, while the posed parts of a rig or a pop pass through places they keep for a frame or two,
    // whose pictures would cost their making and memory for nothing.
    static constexpr int kHoldFrames = 8;
    // The most pixels the pictures held may have; beyond, no more are made until some are let go.
    static constexpr long kMaxPixels = 2'000'000;

    struct Upright {
        std::shared_ptr<Texture> picture;  // none: draw the turned picture as it is
        float left = 0, top = 0;           // where the picture's top-left corner goes, whole pixels
        bool waiting = false;              // a picture may come in a later frame
    };
    // The upright picture of source shown on the parallelogram o + s du + t dv (target pixels, y down;
    // s along the source's columns, t up its rows, both 0..1), in colour: drawn white, it shows what
    // the source tinted so shows (a plain picture is copied faster than a tinted one).
    Upright For(const std::shared_ptr<Texture>& source, Vec2 o, Vec2 du, Vec2 dv, Tint colour = {});
    // Starts a frame: its allowance of picture making, and pictures neither asked for nor held outside
    // (a kept list draws them) for a while let go.
    void NewFrame();
    size_t held() const { return entries_.size(); }
    long heldPixels() const { return pixels_; }

    // Paints into (w x h, its top-left corner at left, top) what source shows on the parallelogram: each
    // pixel whose centre lies inside takes the source there (bilinear for a smooth source, weighted by
    // alpha) times colour, the rest stays clear.
    static void Paint(Texture& into, const Texture& source, float left, float top, Vec2 o, Vec2 du, Vec2 dv,
                      Tint colour = {});

  private:
    struct Key {
        uint64_t serial, version;
        int32_t fx, fy, dux, duy, dvx, dvy;  // o's part below a whole pixel, du and dv: in 1/64 pixels
        Tint colour;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::shared_ptr<Texture> picture;
        float left = 0, top = 0;  // from o's whole pixel
        uint64_t askedAt = 0;     // the frame that last asked for it
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;  // the pictures made
    // The shapes asked for without a picture this frame and the last, by their keys' hashes, with the
    // frames in a row each was asked for (the last frame's sorted). Kept apart from the pictures, so that
    // what moves every frame allocates nothing.
    std::vector<std::pair<size_t, int>> askedNow_, askedLast_;
    // Sources painted this frame only to be read, let go at the next: the pictures of one source made in
    // a frame (seventy bubbles of one picture) paint it once, not once each.
    std::vector<std::shared_ptr<Texture>> readSources_;
    long pixels_ = 0;  // of the pictures held
    uint64_t frame_ = 0;
    long spent_ = 0;
};

}  // namespace engine
