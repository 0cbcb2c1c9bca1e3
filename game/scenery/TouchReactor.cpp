/*
 * Turns each touch that begins in a frame into at most one reaction. OnFrame first asks Listening,
 * then gives the touch point to Find, which tries the interface, then the owners in the world,
 * then the decorations, and stops where the touch is claimed. NextClip stands apart from that
 * path: it deals out the shared sounds and keeps its load flag, last pick and number state between
 * calls.
 */
#include "game/scenery/TouchReactor.hpp"

#include <limits>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/input/AdditionalAction.hpp"
#include "game/input/TappedObject.hpp"
#include "game/input/TouchQueries.hpp"
#include "game/scenery/TouchReaction.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

template <class T>
T* InSelfOrAncestors(engine::GameObject* go, int levels) {
    // levels counts the steps above the object itself, so 3 looks at up to four objects: the one
    // hit and three ancestors.
    for (engine::Transform* t = go ? &go->transform() : nullptr; t && levels >= 0; t = t->parent(), --levels)
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

// Something the game already answers (a plate, a vehicle, a cloud, a worm) owns the touch.
bool Owned(engine::GameObject* hit) {
    return hit && (InSelfOrAncestors<TappedObject>(hit, 3) || InSelfOrAncestors<AdditionalAction>(hit, 3));
}

// The finger's ray met with the plane z = z.
bool OnPlane(const engine::Ray& ray, float z, Vec3& at) {
    if (std::abs(ray.direction.z) < 1e-6f) return false;
    float d = (z - ray.origin.z) / ray.direction.z;
    // A plane behind the ray's origin is no hit. From z = -10 with direction z 0.5, the plane z =
    // 0 gives d = 20; with direction z -0.5 it gives -20 and is refused.
    if (d < 0) return false;
    at = ray.origin + ray.direction * d;
    return true;
}

}  // namespace

bool TouchReactor::Listening() const {
    if (GUIController::IsExist() && !GUIController::Instance()->IsEventSystemActive()) return false;
    if (PopUpController::IsExist() && !PopUpController::Instance()->openPopUps.empty()) return false;
    return true;
}

TouchReaction* TouchReactor::Find(Vec2 screen, Vec3& at) const {
    if (engine::GameObject* ui = TouchQueries::InterfaceElementAt(screen)) {
        TouchReaction* r = InSelfOrAncestors<TouchReaction>(ui, 2);
        // An interface element without a usable reaction still ends the search, so a touch on a
        // button does not reach the scenery behind it.
        if (!r || !r->isActiveAndEnabled() || !r->byReactor) return nullptr;
        at = ui->transform().position();
        return r;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    if (Owned(TouchQueries::RaycastFirst(ray))) return nullptr;
    Vec3 ground;
    if (OnPlane(ray, 0, ground) && Owned(TouchQueries::Collider2DAt({ground.x, ground.y}))) return nullptr;

    TouchReaction* best = nullptr;
    TouchReaction* backdrop = nullptr;
    float bestZ = std::numeric_limits<float>::max();
    Vec3 bestAt, backdropAt;
    for (TouchReaction* r : engine::World::Get().FindAll<TouchReaction>()) {
        if (!r->isActiveAndEnabled()) continue;
        engine::Bounds b;
        if (!r->TouchBounds(b)) continue;
        Vec3 p;
        if (!OnPlane(ray, b.center.z, p)) continue;
        if (p.x < b.min().x || p.x > b.max().x || p.y < b.min().y || p.y > b.max().y) continue;
        if (r->backdrop) {
            if (!backdrop) backdrop = r, backdropAt = p;
            continue;
        }
        // The nearest drawing is the one on top.
        if (b.center.z < bestZ) best = r, bestZ = b.center.z, bestAt = p;
    }
    if (best) {
        at = bestAt;
        // A front drawing whose owner answers for itself still keeps the touch from the backdrop.
        return best->byReactor ? best : nullptr;
    }
    if (backdrop) at = backdropAt;
    return backdrop;
}

std::shared_ptr<engine::AudioClip> TouchReactor::NextClip() {
    if (!loaded_) {
        loaded_ = true;
        for (const std::string& path : TouchReaction::soundPaths)
            if (auto clip = SoundController::LoadClipIfExists(path)) clips_.push_back(clip);
    }
    int n = static_cast<int>(clips_.size());
    if (n == 0) return nullptr;
    state_ = state_ * 1664525u + 1013904223u;
    int pick = n == 1 ? 0 : static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n - 1));
    // The draw covers n - 1 values and steps over the last clip: with 3 clips and last_ at 1, a
    // draw of 0 stays 0 and a draw of 1 becomes 2. A lone clip repeats.
    if (n > 1 && pick >= last_ && last_ >= 0) ++pick;
    last_ = pick;
    return clips_[static_cast<size_t>(pick)];
}

void TouchReactor::OnFrame() {
    if (!Listening()) return;
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase != engine::TouchPhase::Began) continue;
        Vec3 at;
        if (TouchReaction* r = Find(t.position, at)) r->React(at);
    }
}

}  // namespace game
