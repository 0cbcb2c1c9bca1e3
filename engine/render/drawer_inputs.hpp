// A drawer's inputs: for drawers whose batches follow from a few values alone, those values in two
// parts: where it is (its world matrix or screen rectangle) and its own (its fields, the stamps of the
// mesh, material or art it shows). The drawer makes its batches from the two only (a static function of
// them), so unchanged inputs mean unchanged batches showing art in an unchanged state, and the frame
// builder asks each frame for the inputs' stamp instead of for the batches. Where it is follows the
// placement epoch: while that stands still it is not worked out again. Pointers among them are compared
// with a stamp or kept alive by the batches, so an address used again cannot pass for the old thing.
#pragma once

#include <cstdint>

#include "engine/core/change_stamp.hpp"
#include "engine/core/placement.hpp"
#include "engine/render/texture.hpp"

namespace engine {

template <class Own, class Placed>
class InputsMemo {
  public:
    // A stamp that changes whenever own or place() differs from what it was last given; place() is asked
    // only when the placement epoch moved since. own may be a reading the kept inputs are made from.
    template <class Now, class Place>
    uint64_t Stamp(const Now& own, Place&& place) const {
        bool changed = stamp_ == 0 || !(own == own_);
        if (stamp_ == 0 || placedAt_ != PlacementEpoch()) {
            Placed now = place();
            placedAt_ = PlacementEpoch();
            if (!(now == placed_)) {
                placed_ = now;
                changed = true;
            }
        }
        if (changed) {
            own_ = Own(own);
            stamp_ = NextChangeStamp();
        }
        return stamp_;
    }
    // What the stamp stands for.
    const Own& own() const { return own_; }
    const Placed& placed() const { return placed_; }

  private:
    mutable Own own_{};
    mutable Placed placed_{};
    mutable uint64_t placedAt_ = 0;
    mutable uint64_t stamp_ = 0;
};

// Inputs of some fields and a sprite: kept with a copy of the sprite, read with the drawer's own sprite
// where it lives, so a steady frame copies no texture handle (counting it up and down, every frame).
template <class Fields>
struct WithSprite : Fields {
    Sprite sprite;  // empty texture: none
    struct Reading : Fields {
        const Sprite* sprite = nullptr;
    };
    WithSprite() = default;
    explicit WithSprite(const Reading& r) : Fields(r), sprite(r.sprite ? *r.sprite : Sprite{}) {}
    bool operator==(const Reading& r) const {
        return static_cast<const Fields&>(*this) == static_cast<const Fields&>(r) &&
               (r.sprite ? sprite == *r.sprite : sprite == Sprite{});
    }
};

}  // namespace engine
