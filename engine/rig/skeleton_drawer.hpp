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

class SkeletonDrawer : public Drawer {
    ENGINE_COMPONENT(SkeletonDrawer)
  public:
    float pixelsPerUnit = 100;
    Color color = Color::White();  // multiplies every slot's colour

    void Collect(DrawSink& out) const override;

  private:
    // Inline art, else the registered art of the path; a missing path draws the placeholder (one
    // warning per path).
    const Art* ArtOf(const RigAttachment& at) const;
    mutable std::map<std::string, std::shared_ptr<Art>> byPath_;
    mutable std::vector<ArtImage> images_;  // one per slot
};

}  // namespace engine
