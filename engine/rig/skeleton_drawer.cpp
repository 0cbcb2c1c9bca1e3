/*
 * Turns the visible slots of the sibling SkeletonAnimation into draw batches. Collect resolves a
 * slot's art, maps the corners of the art's box into the world and passes them to ArtImage. Art by
 * path and images by slot index are cached across calls, in mutable members because Collect is
 * const.
 */
#include "engine/rig/skeleton_drawer.hpp"

#include "engine/core/log.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

const Art* SkeletonDrawer::ArtOf(const RigAttachment& at) const {
    if (at.vector) return at.vector.get();
    if (at.art.empty()) return nullptr;
    auto it = byPath_.find(at.art);
    // The placeholder is cached too, so art registered later under a missing path isn't picked up
    // by this drawer.
    if (it == byPath_.end()) {
        std::shared_ptr<Art> art = Resources::Get<Art>(at.art);
        if (!art) {
            Log::Warning("rig drawer: no art '" + at.art + "'; drawing a placeholder");
            art = Art::Placeholder();
        }
        it = byPath_.emplace(at.art, std::move(art)).first;
    }
    return it->second.get();
}

void SkeletonDrawer::Collect(DrawSink& out) const {
    const SkeletonAnimation* anim = gameObject().GetComponent<SkeletonAnimation>();
    if (!anim || !anim->data()) return;
    const auto& slots = anim->skeleton().slots();
    if (images_.size() < slots.size()) images_.resize(slots.size());
    // A zero or negative setting falls back to 100. At 50, k is 0.02 and art 200 wide spans 4 rig
    // units.
    float k = 1.0f / (pixelsPerUnit > 0 ? pixelsPerUnit : 100);
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& slot = slots[i];
        if (!slot.art || slot.color.a <= 0) continue;
        const Art* art = ArtOf(*slot.art);
        if (!art || art->mesh()->triangles().empty()) continue;
        Mat4 mat = anim->SlotWorldMatrix(static_cast<int>(i));
        Vec2 lo, sz;
        art->Box(lo, sz);
        // The pivot is a fraction of the box: lo.x = -10, width 40 and pivot 0.5 give 10. That
        // point lands on the slot's origin.
        const Vec2 pivot{lo.x + art->pivot.x * sz.x, lo.y + art->pivot.y * sz.y};
        auto corner = [&](float x, float y) {
            return mat.MultiplyPoint({(x - pivot.x) * k, (y - pivot.y) * k, 0});
        };
        const Vec3 corners[4] = {corner(lo.x, lo.y), corner(lo.x + sz.x, lo.y),
                                 corner(lo.x + sz.x, lo.y + sz.y), corner(lo.x, lo.y + sz.y)};
        // Each slot is a picture of its art (a moving part is its own quad), drawn in slot order.
        ArtImage::MakeBatch(out.emplace_back(), *art, images_[i], corners, slot.color * color);
    }
}

}  // namespace engine
