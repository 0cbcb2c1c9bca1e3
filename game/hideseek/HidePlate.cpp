/*
 * Lets a plate fall when it is tapped or hit by another plate, and starts the animals attached to
 * it. OnCreate gathers the body, boxes and drawers, hooks up contacts and measures baseH, which
 * OnFirstFrame needs to place the body and which must therefore come first. Taps and contacts both
 * enter through OnTap, which passes the tap to a plate on top or calls Fall. Once wasTapped is set
 * the plate doesn't fall again, and OnFrame fades it out.
 */
#include "game/hideseek/HidePlate.hpp"

#include <algorithm>
#include <limits>

#include "engine/art/art_drawer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/render/drawer.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

namespace {

// The plate an object belongs to: on it or the nearest ancestor.
HidePlate* PlateOf(engine::GameObject& go) {
    // Starts at the object itself, so the nearest plate wins; null means the object belongs to
    // none.
    for (engine::Transform* t = &go.transform(); t; t = t->parent())
        if (auto* p = t->gameObject().GetComponent<HidePlate>()) return p;
    return nullptr;
}

}  // namespace

void HidePlate::OnCreate() {
    myRigitBody = gameObject().GetComponentInChildren<engine::RigidBody>(true);
    myColliders.clear();
    // The handlers live on the colliders and may be called after the plate is gone, so they hold a
    // reference they can test instead of this.
    engine::Ref<HidePlate> self(this);
    for (engine::BoxCollider* c : gameObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
        myColliders.emplace_back(c);
        // The plates' bodies turn in depth, so their boxes are where plates meet.
        c->onContactBegin = [self](engine::BoxCollider& other) {
            if (HidePlate* p = self.get()) p->OnPlateContact(other.gameObject());
        };
    }
    for (engine::Collider2D* c : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        c->onContactBegin = [self](engine::Collider2D& other) {
            if (HidePlate* p = self.get()) p->OnPlateContact(other.gameObject());
        };
    // Measured where the template builds it, so it is the plate's own height above its position.
    baseH = TopHeight() - transform().position().y;
    // Without boxes TopHeight returns the lowest float, which would make baseH a huge negative
    // number.
    if (myColliders.empty()) baseH = 0;
    // The lists a tap and a fade fill, sized now rather than at the first tap.
    gameObject().GetComponents(sources_);
    gameObject().GetComponentsInChildren(arts_, true);
}

// World height of the highest box. With no boxes the result is the lowest float, so callers must
// check for that case.
float HidePlate::TopHeight() const {
    float top = std::numeric_limits<float>::lowest();
    gameObject().GetComponentsInChildren(boxes_, true);
    for (engine::BoxCollider* c : boxes_) top = std::max(top, c->bounds().max().y);
    return top;
}

void HidePlate::OnFirstFrame() {
    engine::RigidBody* body = myRigitBody.get();
    if (!body) return;
    engine::Transform& bt = body->transform();
    if (!isSceneObject) {
        engine::Vec3 p = bt.localPosition();
        // Raises the body by half its scaled height: scale 1 and baseH 3 give y = 1.5.
        bt.SetLocalPosition({p.x, bt.localScale().y * baseH * 0.5f, p.z});
    }
    // A hinge that is already on the body keeps its own settings.
    if (addHingeAutoJoint && !body->gameObject().GetComponent<engine::HingeJoint>()) {
        auto* box = body->gameObject().GetComponent<engine::BoxCollider>();
        auto* hinge = body->gameObject().AddComponent<engine::HingeJoint>();
        // Puts the hinge on the box's bottom edge: center 0 and height 3 give -1.5.
        hinge->anchor = {0, box ? box->center.y - box->size.y * 0.5f : std::numeric_limits<float>::max(), 0};
        hinge->useSpring = true;
        hinge->spring = {1, 1, 1};
        hinge->useLimits = true;
        // The plate can turn one way only, from 0 down to -90.
        hinge->limits.min = -90;
        hinge->limits.max = 0;
        hinge->limits.bounciness = limitBounciness;
    }
    // Mirrors about half of the plates for variety. The flag is toggled, so art that was already
    // flipped is mirrored as well.
    if (engine::Random::Range(0, 2) == 0) {
        for (auto* s : body->gameObject().GetComponentsInChildren<engine::SpriteDrawer>(true))
            s->flipX = !s->flipX;
        for (auto* a : body->gameObject().GetComponentsInChildren<engine::ArtDrawer>(true))
            a->flipX = !a->flipX;
    }
    if (!isSceneObject) cachedPos = bt.localPosition();
}

void HidePlate::OnFrame() {
    // Zero or less in fadeAfterFall turns fading off, and a finished fade does no more work.
    if (!wasTapped || fadeAfterFall <= 0 || fadedFor >= fadeAfterFall) return;
    // Capped at the full time so that alpha ends at exactly 0 and the drawers get disabled. With
    // fadeAfterFall 2, alpha is 0.75 after half a second.
    fadedFor = std::min(fadeAfterFall, fadedFor + static_cast<float>(engine::Time::deltaTime()));
    const float alpha = 1 - fadedFor / fadeAfterFall;
    gameObject().GetComponentsInChildren(arts_, true);
    for (auto* a : arts_) {
        a->color.a = alpha;
        if (alpha <= 0) a->SetEnabled(false);
    }
}

void HidePlate::PlayOwnSound() {
    std::vector<engine::AudioSource*>& sources = sources_;
    gameObject().GetComponents(sources);
    if (sources.empty()) return;
    // The upper bound is excluded, so the index stays within the list.
    sources[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sources.size())))]->Play();
}

void HidePlate::OnTap() {
    // Sounds on every tap, even when the tap is passed on or the plate has already fallen.
    PlayOwnSound();
    if (!topPlates.empty()) {
        // Plates that are gone or have been tapped no longer cover this one.
        std::erase_if(topPlates, [](const engine::Ref<HidePlate>& p) { return !p || p->WasTapped(); });
        if (!topPlates.empty()) {
            // The last plate in the list goes first, and may itself pass the tap further up. With
            // two untapped plates on top that carry none of their own, the first two taps drop
            // those and the third drops this one.
            if (HidePlate* last = topPlates.back().get()) last->OnTap();
            return;
        }
    }
    if (!wasTapped) {
        Fall();
        wasTapped = true;
    }
}

void HidePlate::Fall() {
    if (engine::RigidBody* body = myRigitBody.get()) {
        // Must precede the impulse, because a kinematic body doesn't respond to one.
        body->SetKinematic(false);
        engine::Vec3 p = transform().position();
        // The push at the plate's top: its height above the plate's own position.
        float top = TopHeight();
        // Without boxes the push is applied at the plate's own position instead of at the lowest
        // float.
        float height = myColliders.empty() ? 0 : top - p.y;
        engine::Vec3 impulse{static_cast<float>(engine::Random::Range(-1, 1)),
                             static_cast<float>(engine::Random::Range(-1, 1)), fallStartForce};
        // Pushing at the top instead of the middle tips the plate over its lower edge.
        body->AddImpulseAtPosition(impulse, {p.x, p.y + height, p.z});
    }
    // Copied: a vehicle's action may reach back into this plate.
    std::vector<engine::Ref<Animal>> hidden = attachedAnimals;
    for (auto& a : hidden)
        if (Animal* animal = a.get()) {
            // Its own picture only: a shadow below it stays on the ground.
            for (auto* d : animal->gameObject().GetComponents<engine::Drawer>())
                d->sortingOrder = std::max(d->sortingOrder, foundVehicleOrder);
            animal->RunActionAnim();
        }
}

void HidePlate::OnPlateContact(engine::GameObject& other) {
    HidePlate* plate = PlateOf(other);
    // Ignores objects that aren't plates, and this plate's own parts touching each other.
    if (!plate || plate == this) return;
    // A contact counts as a tap, so one falling plate can set off the next.
    OnTap();
}

}  // namespace game
