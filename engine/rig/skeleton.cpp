/*
 * Turns local bone poses into skeleton-space placements for bones and slots. Setup values are
 * copied from the shared rig data into this character's pose arrays, callers may then overwrite
 * them, and one forward pass composes bones before the slots read the results. The pose arrays run
 * parallel to the data's bones and slots by index, so their sizes must stay as the constructor set
 * them. A pose edit reaches the world transforms only at the next UpdateWorldTransform.
 */
#include "engine/rig/skeleton.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

// Scale acts first, then rotation, then translation. With 90 degrees and sx = 2, a is about 0 and
// c is 2, so the point (1, 0) maps to (x, y + 2).
Affine2 Affine2::TRS(float x, float y, float degrees, float sx, float sy) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, -sn * sy, sn * sx, cs * sy, x, y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

float Affine2::rotation() const {
    return std::atan2(c, a) * kRad2Deg;
}

// Column lengths lose the sign: a skeleton mirrored with sx = -1 reports scale 1, and rotation()
// shows the flip as half a turn.
Vec2 Affine2::scale() const {
    return {std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)};
}

// The first index is the column: m[0] takes the image of the x axis, (a, c), and m[3] the
// translation.
Mat4 Affine2::ToMat4() const {
    Mat4 m;
    m.m[0][0] = a, m.m[0][1] = c;
    m.m[1][0] = b, m.m[1][1] = d;
    m.m[3][0] = tx, m.m[3][1] = ty;
    return m;
}

Skeleton::Skeleton(std::shared_ptr<const RigData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_) return false;
    if (!data_->FindSkin(name)) {
        Log::Error("Rig " + data_->name + ": skin not found: " + std::string(name));
        return false;
    }
    skin_ = std::string(name);
    // This drops any animated pose, bones included, until an animation is applied again.
    SetToSetupPose();
    UpdateWorldTransform();
    return true;
}

void Skeleton::SetToSetupPose() {
    if (!data_) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const RigBone& b = data_->bones[i];
        bones_[i].x = b.x, bones_[i].y = b.y, bones_[i].rotation = b.rotation;
        bones_[i].scaleX = b.scaleX, bones_[i].scaleY = b.scaleY;
    }
    // Colours come from the chosen skin alone; unlike attachments, they don't fall back to
    // "default".
    const RigSkin* skin = data_->FindSkin(skin_);
    for (size_t i = 0; i < slots_.size(); ++i) {
        const RigSlot& s = data_->slots[i];
        slots_[i].color = s.color;
        if (skin)
            if (auto it = skin->colors.find(static_cast<int>(i)); it != skin->colors.end())
                slots_[i].color = it->second;
        slots_[i].attachment = s.attachment;
    }
}

const RigAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (!data_ || name.empty()) return nullptr;
    auto find = [&](const RigSkin* skin) -> const RigAttachment* {
        if (!skin) return nullptr;
        auto s = skin->attachments.find(slot);
        if (s == skin->attachments.end()) return nullptr;
        auto a = s->second.find(std::string(name));
        return a == s->second.end() ? nullptr : &a->second;
    };
    // The fallback works per name, so a skin can replace a few attachments and inherit the rest.
    if (const RigAttachment* a = find(data_->FindSkin(skin_))) return a;
    return find(data_->FindSkin("default"));
}

void Skeleton::UpdateWorldTransform() {
    if (!data_) return;
    // Parents must precede their children in the data: a parent with a higher index would still
    // hold its world transform from the previous pass.
    for (size_t i = 0; i < bones_.size(); ++i) {
        BonePose& p = bones_[i];
        Affine2 local = Affine2::TRS(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        int parent = data_->bones[i].parent;
        p.world = parent >= 0 ? bones_[parent].world * local : local;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        SlotPose& s = slots_[i];
        // Resolved again on each pass, so a changed attachment name takes effect here. The pointer
        // reaches into the rig data that data_ keeps alive.
        s.art = GetAttachment(static_cast<int>(i), s.attachment);
        const Affine2& bone = bones_[data_->slots[i].bone].world;
        s.world = s.art
                      ? bone * Affine2::TRS(s.art->x, s.art->y, s.art->rotation, s.art->scaleX, s.art->scaleY)
                      : bone;
    }
}

const BonePose* Skeleton::FindBone(std::string_view name) const {
    int i = data_ ? data_->FindBone(name) : -1;
    return i >= 0 ? &bones_[i] : nullptr;
}

const SlotPose* Skeleton::FindSlot(std::string_view name) const {
    int i = data_ ? data_->FindSlot(name) : -1;
    return i >= 0 ? &slots_[i] : nullptr;
}

}  // namespace engine
