// The physics world: steps every active RigidBody on the engine's fixed step (0.02 s), then finds
// 2D contacts that began; answers ray casts against 3D box colliders and point queries against 2D
// colliders. Only active, enabled colliders take part. It attaches itself to the current engine when
// the first body or 2D collider is created (or explicitly with Attach).
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {

class Engine;
struct Ray;

class Physics {
  public:
    static inline Vec3 gravity{0, -9.81f, 0};

    // Steps on this engine's fixed step until it shuts down. Attaching again does nothing.
    static void Attach(Engine& engine);
    static void EnsureAttached();
    // One step: bodies move, then contacts that began are reported.
    static void Step(float dt);
    // Forgets the contacts it knows (a fresh start).
    static void Reset();

    // The nearest box a ray enters within maxDistance; layerMask bit n lets in objects of layer n.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ~0u);
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ~0u);
    // Every box hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              uint32_t layerMask = ~0u);

    // The 2D collider under a world point: the nearest to the viewer (smallest z) when several are,
    // the earliest created among equals; nullptr when none.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = ~0u);
    // Every 2D collider under the point, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = ~0u);
};

}  // namespace engine
