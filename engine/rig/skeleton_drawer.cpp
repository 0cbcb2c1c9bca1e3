/*
 * Turns a posed skeleton into one textured quad per visible slot, working from a kept copy of
 * everything that affects the picture. Refresh compares the live pose with that copy and brings it
 * up to date, and inputsStamp takes a new stamp only when Refresh found a difference. Collect
 * refreshes through inputsStamp first and then builds its quads from the copy alone, so the stamp
 * and the drawing agree.
 */
#include "engine/rig/skeleton_drawer.hpp"

#include "engine/core/change_stamp.hpp"
#include "engine/core/log.hpp"
#include "engine/core/placement.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

const Art* SkeletonDrawer::ArtOf(const RigAttachment& at) const {
    if (at.vector) return at.vector.get();
    if (at.art.empty()) return nullptr;
    auto it = byPath_.find(at.art);
    if (it == byPath_.end()) {
        std::shared_ptr<Art> art = Resources::Get<Art>(at.art);
        if (!art) {
            Log::Warning("rig drawer: no art '" + at.art + "'; drawing a placeholder");
            art = Art::Placeholder();
        }
        // The placeholder is stored under the path too, so a failed lookup is not repeated. The
        // map also keeps the art alive for the raw pointers held in slots_.
        it = byPath_.emplace(at.art, std::move(art)).first;
    }
    return it->second.get();
}

bool SkeletonDrawer::Refresh(const SkeletonAnimation* anim) const {
    const uint64_t rig = anim && anim->data() ? anim->rigStamp() : 0;
    // A zero stamp means nothing was compared yet, so the first call reports a change even without
    // a rig.
    bool changed =
        stamp_ == 0 || anim != anim_ || rig != rig_ || pixelsPerUnit != pixelsPerUnit_ || !(color == color_);
    if (changed) {
        // Another rig: its attachments are other things, whatever their addresses.
        anim_ = anim, rig_ = rig, pixelsPerUnit_ = pixelsPerUnit, color_ = color;
        slots_.clear();
    }
    if (rig == 0) {
        changed = changed || !slots_.empty();
        slots_.clear();
        return changed;
    }
    const auto& slots = anim->skeleton().slots();
    if (slots_.size() != slots.size()) {
        slots_.resize(slots.size());
        changed = true;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& pose = slots[i];
        SlotInputs& kept = slots_[i];
        if (pose.art != kept.attachment) {
            kept.attachment = pose.art;
            kept.art = pose.art ? ArtOf(*pose.art) : nullptr;
            changed = true;
        }
        // Read on every call, not just when the attachment changes, because the art itself may
        // change while the slot keeps showing it.
        const ArtInputs state = ArtInputs::Of(kept.art);
        const Affine2& w = pose.world;
        if (!(state == kept.artState) || !(pose.color == kept.color) || w.a != kept.a || w.b != kept.b ||
            w.c != kept.c || w.d != kept.d || w.tx != kept.tx || w.ty != kept.ty) {
            kept.artState = state;
            kept.color = pose.color;
            kept.a = w.a, kept.b = w.b, kept.c = w.c, kept.d = w.d, kept.tx = w.tx, kept.ty = w.ty;
            changed = true;
        }
    }
    if (placedAt_ != PlacementEpoch()) {
        placedAt_ = PlacementEpoch();
        const Mat4 world = transform().localToWorldMatrix();
        // A moved epoch only says that the matrix must be worked out again; comparing the result
        // keeps the stamp still when this object ended up where it was.
        if (!(world == world_)) {
            world_ = world;
            changed = true;
        }
    }
    return changed;
}

uint64_t SkeletonDrawer::inputsStamp() const {
    if (Refresh(gameObject().GetComponent<SkeletonAnimation>())) stamp_ = NextChangeStamp();
    return stamp_;
}

void SkeletonDrawer::Collect(DrawSink& out) const {
    inputsStamp();
    // Grows but never shrinks, so pictures already made stay available when a rig with fewer slots
    // is shown.
    if (images_.size() < slots_.size()) images_.resize(slots_.size());
    float k = 1.0f / (pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100);
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotInputs& slot = slots_[i];
        const Art* art = slot.art;
        if (!art || slot.color.a <= 0) continue;
        if (art->mesh()->triangles().empty()) continue;
        const Affine2 pose{slot.a, slot.b, slot.c, slot.d, slot.tx, slot.ty};
        const Mat4 mat = world_ * pose.ToMat4();
        Vec2 lo, sz;
        art->Box(lo, sz);
        // The pivot is a fraction of the art's box and lands on the slot's origin. With a box from
        // (-50, 0) sized 100 by 200 and a pivot of (0.5, 0), it is the point (0, 0); at 100 pixels
        // per unit the far corner (50, 200) becomes (0.5, 2) before the slot and object
        // transforms.
        const Vec2 pivot{lo.x + art->pivot.x * sz.x, lo.y + art->pivot.y * sz.y};
        auto corner = [&](float x, float y) {
            return mat.MultiplyPoint({(x - pivot.x) * k, (y - pivot.y) * k, 0});
        };
        const Vec3 corners[4] = {corner(lo.x, lo.y), corner(lo.x + sz.x, lo.y),
                                 corner(lo.x + sz.x, lo.y + sz.y), corner(lo.x, lo.y + sz.y)};
        // Each slot is a picture of its art (a moving part is its own quad), drawn in slot order.
        ArtImage::MakeBatch(out.emplace_back(), *art, images_[i], corners, slot.color * color_);
    }
}

}  // namespace engine
