// Draws a rig: the vector art of every shown slot, in slot order (first behind), placed by the slot's
// pose and tinted by its colour and the drawer's. It reads the SkeletonAnimation on its own object.
// Art units / pixelsPerUnit are the rig's units, as with ArtDrawer. Each slot's art is drawn once into a
// picture (see ArtImage) and shown as its own quad; a character still sorts as one drawer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/art.hpp"
#include "engine/art/art_image.hpp"
#include "engine/render/drawer.hpp"
#include "engine/rig/rig_data.hpp"

namespace engine {

class SkeletonAnimation;

class SkeletonDrawer : public Drawer {
    ENGINE_COMPONENT(SkeletonDrawer)
  public:
    float pixelsPerUnit = 100;
    Color color = Color::White();  // multiplies every slot's colour

    void Collect(DrawSink& out) const override;
    // Moves when the pose (a slot's attachment, colour or placement), the rig, a slot's art, the drawer's
    // fields or where the object is change: a character standing still is not drawn again.
    uint64_t inputsStamp() const override;

  private:
    // What one slot draws from: its attachment and the art it shows (in the state it is in), its colour
    // and its place on the skeleton.
    struct SlotInputs {
        const RigAttachment* attachment = nullptr;
        const Art* art = nullptr;  // the attachment's art, resolved once for it
        ArtInputs artState;
        Color color;
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    // Inline art, else the registered art of the path; a missing path draws the placeholder (one
    // warning per path).
    const Art* ArtOf(const RigAttachment& at) const;
    // Brings the kept inputs up to date with the animation; true when anything differs.
    bool Refresh(const SkeletonAnimation* anim) const;
    mutable std::map<std::string, std::shared_ptr<Art>> byPath_;
    mutable std::vector<ArtImage> images_;  // one per slot
    mutable std::vector<SlotInputs> slots_;
    mutable const SkeletonAnimation* anim_ = nullptr;
    mutable uint64_t rig_ = 0;  // the animation's rig stamp the slots were read under
    mutable float pixelsPerUnit_ = 0;
    mutable Color color_;
    mutable Mat4 world_;
    mutable uint64_t placedAt_ = 0;
    mutable uint64_t stamp_ = 0;
};

}  // namespace engine
