#include "engine/physics/physics.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace engine {

namespace {

Engine* g_attached = nullptr;

uint64_t Key(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

using Pair = std::pair<uint64_t, uint64_t>;
// The pairs touching after the last step, sorted.
std::vector<Pair>& Touching() {
    static std::vector<Pair> s;
    return s;
}

bool InMask(const Component& c, uint32_t mask) {
    int layer = c.gameObject().layer;
    return layer < 0 || layer > 31 || (mask & (1u << layer)) != 0;
}

std::vector<Collider2D*> Colliders2D() {
    std::vector<Collider2D*> out;
    if (!World::hasCurrent()) return out;
    for (Collider2D* c : World::Get().FindAll<Collider2D>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// Tells self's handlers (its own callback, then ContactHandler2D/3D components on its object and on
// its body's object) that a contact with other began.
template <class C, class Handler>
void Tell(C& self, C& other, void (Handler::*begin)(C&, C&)) {
    Ref<C> s(&self), o(&other);
    auto handlersOf = [](GameObject& go) {
        std::vector<Ref<Component>> out;
        for (auto& c : go.components())
            if (dynamic_cast<Handler*>(c.get())) out.emplace_back(c.get());
        return out;
    };
    std::vector<Ref<Component>> handlers = handlersOf(self.gameObject());
    if (RigidBody* body = self.attachedBody(); body && &body->gameObject() != &self.gameObject()) {
        auto more = handlersOf(body->gameObject());
        handlers.insert(handlers.end(), more.begin(), more.end());
    }
    if (self.onContactBegin) {
        auto fn = self.onContactBegin;  // the handler may replace itself
        fn(other);
    }
    for (Ref<Component>& h : handlers) {
        if (!s || !o) return;  // a handler destroyed one of the two
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) (dynamic_cast<Handler*>(c)->*begin)(*s, *o);
    }
}

bool Dynamic(const RigidBody* body) {
    return body && !body->isKinematic && body->isActiveAndEnabled();
}

// Contacts that began this step among colliders, given which of them drive (move with a body that
// makes contacts) and how two of them overlap. Updates the touching pairs into now.
template <class C, class OverlapFn>
void Begun(const std::vector<C*>& cols, const std::vector<RigidBody*>& bodies,
           const std::vector<char>& drives, OverlapFn overlap, std::vector<Pair>& now,
           std::vector<std::pair<Ref<C>, Ref<C>>>& begun) {
    begun.clear();
    for (size_t i = 0; i < cols.size(); ++i) {
        for (size_t j = i + 1; j < cols.size(); ++j) {
            if (!drives[i] && !drives[j]) continue;
            if (bodies[i] == bodies[j]) continue;
            if (!overlap(i, j)) continue;
            uint64_t a = Key(cols[i]->id()), b = Key(cols[j]->id());
            Pair key = a < b ? Pair{a, b} : Pair{b, a};
            now.push_back(key);
            if (!std::binary_search(Touching().begin(), Touching().end(), key))
                begun.emplace_back(cols[i], cols[j]);
        }
    }
}

// What a step works with, kept from step to step so that a steady step allocates nothing.
struct StepScratch {
    std::vector<RigidBody*> rigidBodies;
    std::vector<Collider2D*> cols;
    std::vector<RigidBody*> bodies, boxBodies;
    std::vector<char> drives, boxDrives;
    std::vector<Shape2D> shapes;
    std::vector<BoxCollider*> boxes;
    std::vector<Pair> now;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> begun2;
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> begun3;
};

}  // namespace

void Physics::Attach(Engine& engine) {
    if (g_attached == &engine) return;
    g_attached = &engine;
    Touching().clear();
    Engine* e = &engine;
    engine.AddHook(FramePhase::FixedStep, [e] {
        if (g_attached == e) Step(static_cast<float>(Time::fixedDeltaTime()));
    });
    engine.AddHook(FramePhase::Shutdown, [e] {
        if (g_attached == e) {
            g_attached = nullptr;
            Touching().clear();
        }
    });
}

void Physics::EnsureAttached() {
    if (Engine::hasCurrent()) Attach(Engine::Get());
}

void Physics::Reset() {
    Touching().clear();
}

void Physics::Step(float dt) {
    if (!World::hasCurrent() || !(dt > 0)) return;
    static StepScratch k;
    // Room for the contacts of a busy scene from the first step, so that one more pair touching later
    // does not grow the lists (now and the touching pairs trade places every step).
    constexpr size_t kPairs = 64;
    if (k.now.capacity() < kPairs) k.now.reserve(kPairs);
    if (Touching().capacity() < kPairs) Touching().reserve(kPairs);
    if (k.begun2.capacity() < kPairs) k.begun2.reserve(kPairs);
    if (k.begun3.capacity() < kPairs) k.begun3.reserve(kPairs);
    const World& world = World::Get();
    k.rigidBodies.clear();
    world.ForEachFound<RigidBody>([&](RigidBody* b) { k.rigidBodies.push_back(b); });
    for (RigidBody* b : k.rigidBodies)
        if (b->isActiveAndEnabled()) b->Step(dt, gravity);

    // 2D contacts: a pair counts when at least one side moves with a dynamic planar body (a 2D body),
    // and not both with the same one. Kinematic and 3D bodies only answer queries, so plates resting
    // in front of each other, or turning in depth on a hinge, report nothing in 2D.
    k.now.clear();
    k.cols.clear();
    world.ForEachFound<Collider2D>([&](Collider2D* c) {
        if (c->isActiveAndEnabled()) k.cols.push_back(c);
    });
    k.bodies.clear();
    k.drives.clear();
    k.shapes.clear();
    for (Collider2D* c : k.cols) {
        RigidBody* body = c->attachedBody();
        k.bodies.push_back(body);
        k.drives.push_back(Dynamic(body) && body->planar);
        k.shapes.push_back(c->WorldShape());
    }
    Begun(
        k.cols, k.bodies, k.drives,
        [&](size_t i, size_t j) { return ShapesOverlap(k.shapes[i], k.shapes[j]); }, k.now, k.begun2);

    // 3D contacts: boxes of which at least one moves with a dynamic 3D body (a plate falling on its
    // hinge into another plate).
    k.boxes.clear();
    k.boxBodies.clear();
    k.boxDrives.clear();
    bool anyDrives = false;
    world.ForEachFound<BoxCollider>([&](BoxCollider* b) {
        if (!b->isActiveAndEnabled()) return;
        RigidBody* body = b->attachedBody();
        k.boxes.push_back(b);
        k.boxBodies.push_back(body);
        k.boxDrives.push_back(Dynamic(body) && !body->planar);
        anyDrives = anyDrives || k.boxDrives.back();
    });
    k.begun3.clear();
    if (anyDrives)
        Begun(
            k.boxes, k.boxBodies, k.boxDrives,
            [&](size_t i, size_t j) { return k.boxes[i]->Overlaps(*k.boxes[j]); }, k.now, k.begun3);

    std::sort(k.now.begin(), k.now.end());
    k.now.erase(std::unique(k.now.begin(), k.now.end()), k.now.end());
    std::swap(Touching(), k.now);
    // The begun lists are read while handlers run (a step never runs inside a handler).
    for (auto& [a, b] : k.begun2) {
        if (a && b) Tell(*a, *b, &ContactHandler2D::OnContactBegin2D);
        if (a && b) Tell(*b, *a, &ContactHandler2D::OnContactBegin2D);
    }
    for (auto& [a, b] : k.begun3) {
        if (a && b) Tell(*a, *b, &ContactHandler3D::OnContactBegin3D);
        if (a && b) Tell(*b, *a, &ContactHandler3D::OnContactBegin3D);
    }
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> all = RaycastAll(origin, direction, maxDistance, layerMask);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask) {
    std::vector<RaycastHit> out;
    if (!World::hasCurrent()) return out;
    for (BoxCollider* box : World::Get().FindAll<BoxCollider>()) {
        if (!box->isActiveAndEnabled() || !InMask(*box, layerMask)) continue;
        RaycastHit h;
        if (box->Raycast(origin, direction, h, maxDistance)) out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider2D*> Physics::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Colliders2D())
        if (InMask(*c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

Collider2D* Physics::OverlapPoint(Vec2 point, uint32_t layerMask) {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : OverlapPointAll(point, layerMask)) {
        float z = c->transform().position().z;
        if (!best || z < bestZ) best = c, bestZ = z;
    }
    return best;
}

}  // namespace engine
