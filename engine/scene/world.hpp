// The world: owns every scene object, runs the component lifecycle and keeps the loaded scenes.
// One world is current at a time (the engine's); tests make their own.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/placement.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

namespace detail {
struct WorldHooks;
}

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static bool hasCurrent();

    GameObject* CreateObject(std::string name, Transform* parent);

    // While building (a scene recipe, a template), new objects wait; the outermost EndBuild wakes them.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Deferred to the end of the frame (or until delay seconds of game time have passed).
    void Destroy(GameObject* go, double delay = 0);
    void Destroy(Component* c, double delay = 0);
    void DestroyImmediate(GameObject* go);
    void DestroyImmediate(Component* c);
    void FlushDestroys(double now);
    // Prototypes are destroyed without any lifecycle call.
    void DestroyPrototype(GameObject* go);

    // Frame phases.
    void RunFixedStep();
    void RunFirstFrame();
    void RunFrame();
    void RunTimed(double now, long frame);
    void RunAfterFrame();
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);
    void SendAppQuit();

    // Scenes.
    Scene* CreateScene(const std::string& name);
    void UnloadScene(Scene* s);  // destroys its objects at once
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* s) { active_ = s; }
    Scene* survivors() const { return survivors_.get(); }
    // Loaded scenes in load order (the survivors' scene is not among them).
    std::vector<Scene*> loadedScenes() const;
    // The scene new roots go to: the one being built, else the active one.
    Scene* creationScene() const { return buildScene_ ? buildScene_ : active_; }
    void SetBuildScene(Scene* s) { buildScene_ = s; }
    void MoveToSurvivors(GameObject* root);

    // Loaded, active-in-hierarchy (or any, with includeInactive) components of type T, in creation order.
    // Each type asked for keeps its own list, so a lookup visits only the components of that type.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachFound<T>([&](T* t) { out.push_back(t); }, includeInactive);
        return out;
    }
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachFound<T>(
            [&](T* t) {
                found = t;
                return false;
            },
            includeInactive);
        return found;
    }
    // Calls f for each component FindAll would give, without making a list; f may return false to stop.
    template <class T, class F>
    void ForEachFound(F&& f, bool includeInactive = false) const {
        const std::vector<Ref<Component>>& list = TypeList(TypeSlot<T>(), &IsA<T>);
        for (size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i].get();
            if (!c || !Findable(c, includeInactive)) continue;
            T* t;
            if constexpr (std::is_base_of_v<Component, T>)
                t = static_cast<T*>(c);
            else
                t = dynamic_cast<T*>(c);
            if constexpr (std::is_same_v<decltype(f(t)), bool>) {
                if (!f(t)) return;
            } else {
                f(t);
            }
        }
    }
    GameObject* FindByName(const std::string& name) const;  // active roots and descendants, loaded scenes

    // The object's place in the order of AllSceneObjects (scenes in load order, then the survivors;
    // parents before children, siblings in order): smaller comes first. Numbered again only after the
    // structure changed.
    uint32_t TreeOrder(const GameObject* go) const;
    // Changes whenever objects or components come or go, become active or inactive, or move in the
    // tree: what was gathered from the tree under an unchanged number is still right.
    uint64_t structureVersion() const { return structureVersion_; }
    void TouchStructure() {
        ++structureVersion_;
        ++structureChanges_;
        PlacementChanged();  // parents and rectangles come and go with it
    }
    // The same over every world there has been: what a component looked up in the tree (its parent's
    // components, its canvas) under an unchanged number is still there.
    static uint64_t structureChanges() { return structureChanges_; }
    // Every object of the loaded scenes and the survivors, parents before children.
    std::vector<GameObject*> AllSceneObjects() const;
    // Destroys everything (quit): scenes, survivors, then prototypes.
    void DestroyAll();

  private:
    // Hooks for GameObject, Component and Resources, reached through detail::WorldHooks only.
    friend struct detail::WorldHooks;
    void OnComponentAttached(Component* c);
    void Awaken(GameObject* root);
    void Deactivate(GameObject* root);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void RegisterPrototype(GameObject* go);

    template <class T>
    static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    static size_t NextTypeSlot();
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    // The creation-ordered components of one type, made on first use and kept up to date.
    const std::vector<Ref<Component>>& TypeList(size_t slot, bool (*matches)(const Component*)) const;
    bool Findable(const Component* c, bool includeInactive) const;
    template <class F>
    void ForEachComponent(F&& f);
    void CompactComponents();
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const;
    // The lists a walk of Awaken or Deactivate works on, one set for each depth of nesting (a component
    // woken may wake or put to sleep others), kept from walk to walk so that showing and hiding objects
    // in a steady game does not allocate.
    struct WalkLists {
        std::vector<GameObject*> subtree;
        std::vector<Ref<GameObject>> objects;
        std::vector<Ref<Component>> components;
    };
    class WalkListsLease;
    std::vector<std::unique_ptr<WalkLists>> walkLists_;
    size_t walkDepth_ = 0;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> components_;  // creation order
    struct TypedList {
        bool (*matches)(const Component*) = nullptr;  // null: not asked for yet
        std::vector<Ref<Component>> items;
    };
    mutable std::vector<TypedList> typeLists_;  // by type slot
    uint64_t structureVersion_ = 1;
    static inline uint64_t structureChanges_ = 1;
    mutable uint64_t treeNumbered_ = 0;  // the structure version the tree orders were given at
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
    Scene* buildScene_ = nullptr;
    int nextSceneHandle_ = 1;
    uint64_t nextSeq_ = 1;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> pending_;
    std::vector<Ref<Component>> pendingComponents_;
    struct DelayedDestroy {
        ObjectId id;
        bool isComponent;
        double due;
    };
    std::vector<DelayedDestroy> destroyQueue_;
    size_t deadComponents_ = 0;
    World* previous_ = nullptr;
};

}  // namespace engine

namespace engine {

// Shorthands over the current world.
inline void Destroy(GameObject* go, double delay = 0) {
    World::Get().Destroy(go, delay);
}
inline void Destroy(Component* c, double delay = 0) {
    World::Get().Destroy(c, delay);
}
inline void DestroyImmediate(GameObject* go) {
    World::Get().DestroyImmediate(go);
}
inline void DestroyImmediate(Component* c) {
    World::Get().DestroyImmediate(c);
}
template <class T>
T* FindFirst(bool includeInactive = false) {
    return World::Get().FindFirst<T>(includeInactive);
}
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    return World::Get().FindAll<T>(includeInactive);
}

}  // namespace engine
