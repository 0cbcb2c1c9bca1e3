// How objects, components and templates tell the world that something was attached, woke, went to sleep
// or became a prototype. Only the engine's scene code calls these; the game goes through GameObject.
#pragma once

#include "engine/scene/world.hpp"

namespace engine::detail {

struct WorldHooks {
    static void OnComponentAttached(Component* c) { World::Get().OnComponentAttached(c); }
    static void Awaken(GameObject* root) { World::Get().Awaken(root); }
    static void Deactivate(GameObject* root) { World::Get().Deactivate(root); }
    static void ActivateComponent(Component* c) { World::Get().ActivateComponent(c); }
    static void DeactivateComponent(Component* c) { World::Get().DeactivateComponent(c); }
    static void RegisterPrototype(World& w, GameObject* go) { w.RegisterPrototype(go); }
};

}  // namespace engine::detail
