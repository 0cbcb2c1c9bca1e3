/*
 * Derives world poses from local ones up the parent chain and edits the tree of parents and
 * ordered children. Each transform keeps its world matrix and checks it in two steps: by the
 * placement epoch all transforms share, then by the change count and parent stamp it was made
 * from. Setters of the pose end in Changed, which makes both checks fail for this transform; edits
 * of the tree also tell the World that its structure changed.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>

#include "engine/core/change_stamp.hpp"
#include "engine/core/error_policy.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Mat4 Transform::localToWorldMatrix() const {
    if (worldAt_ == PlacementEpoch()) return world_;
    // Something moved somewhere: made again only when this pose or the parent's world did.
    uint64_t parentStamp = 0;
    if (parent_) {
        // Brings the parent's stamp up to date first: a grandparent's move reaches this transform
        // only through the new stamp its remade parent gets.
        parent_->localToWorldMatrix();
        parentStamp = parent_->worldStamp_;
    }
    // When something unrelated moved, both values still match and only worldAt_ is brought
    // forward, without a matrix product.
    if (madeFromChanges_ != changes_ || madeFromParent_ != parentStamp) {
        Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->world_ * local : local;
        worldStamp_ = NextChangeStamp();
        madeFromChanges_ = changes_;
        madeFromParent_ = parentStamp;
    }
    worldAt_ = PlacementEpoch();
    return world_;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p;
    Changed();
}

// Multiplies rotations up the chain instead of reading them from the matrix, so scale does not
// distort them.
Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat q) {
    localRotation_ = (parent_ ? parent_->rotation().Inverse() * q : q).Normalized();
    Changed();
}

// Multiplies axis by axis and ignores the rotations between: a parent's (2, 1, 1) and a local (1,
// 3, 1) give (2, 3, 1) however the child is turned.
Vec3 Transform::worldScale() const {
    return parent_ ? Vec3::Scale(parent_->worldScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // An object under itself or under its own child would make a loop of the tree.
    const bool loop = parent == this || (parent && parent->IsChildOf(this));
    VROOM_ASSERT(!loop);
    if (parent == parent_ || loop) return;
    // Taken before the parent changes, since all three are derived through it.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = worldScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    bool wasActive = owner_->activeInHierarchy();
    // A scene lists its roots: one that gains a parent leaves the list (or it would be destroyed with
    // its old scene and found twice), one that loses its parent joins it. Prototypes are in no list.
    Scene* scene = owner_->isPrototype() ? nullptr : owner_->scene();
    if (!parent_ && scene) std::erase(scene->roots, owner_);
    parent_ = parent;
    Changed();
    if (parent_) {
        parent_->children_.push_back(this);
        owner_->AdoptScene(parent_->gameObject().scene());
    } else if (scene) {
        scene->roots.push_back(owner_);
    }
    owner_->RefreshActiveInHierarchy();
    World::Get().TouchStructure();
    if (keepWorld) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides out the new parent's scale: a world scale of 6 under a parent's 2 becomes a
        // local 3. Where the parent's is 0, the world value is used as it is.
        Vec3 ps = parent_ ? parent_->worldScale() : Vec3::One();
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
        Changed();
    }
    owner_->OnHierarchyActiveMaybeChanged(wasActive);
}

Transform* Transform::GetChild(int i) const {
    return (i >= 0 && i < childCount()) ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Removed before clamping, so the index counts among the others: in [a, b, c], moving a to 1
    // gives [b, a, c], and 3 is clamped to 2, the end.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    World::Get().TouchStructure();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// An empty path gives this transform itself, and "a/" finds the same as "a". There is no going
// back: of two children named a, only the first is searched for the next name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject().name == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, and null is an ancestor of none.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace engine
