// Scene objects: a name, an active flag, a layer, a transform and an ordered list of components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

struct Scene;

class GameObject final : public Object {
  public:
    // A new, active object: a root of the scene being built (or of the active scene), or a child of parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    int layer = 0;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date on every activation and re-parenting, so asking costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Scene* scene() const { return scene_; }
    // Marks the object's root to survive scene loads.
    void SurviveLoads();
    bool survivesLoads() const;
    bool isPrototype() const { return prototype_; }
    const std::string& templatePath() const { return templatePath_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // The same into out (emptied first, its room kept): for lookups made every frame or every event.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    // c as a T, or nullptr: dynamic_cast, with its answer remembered per concrete type of c, so a lookup
    // asked every frame compares type identities instead of walking class hierarchies by name.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            // A fixed room, so that a type's first lookup (an event's, mid-game) allocates nothing; types
            // met beyond it are asked afresh each time.
            struct Known {
                const std::type_info* type;
                bool is;
            };
            thread_local Known known[32];
            thread_local size_t count = 0;
            const std::type_info* type = &typeid(*c);
            for (size_t i = 0; i < count; ++i)
                if (known[i].type == type) return known[i].is ? static_cast<T*>(c) : nullptr;
            T* t = dynamic_cast<T*>(c);
            if (count < std::size(known)) known[count++] = {type, t != nullptr};
            return t;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    // Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component of this object that has it. False if none had it.
    bool SendMessage(std::string_view method);
    // The same on this object and all its descendants.
    void BroadcastMessage(std::string_view method);

    // Path of names from the root, "Root/Child/Leaf".
    std::string Path() const;

  private:
    friend class World;
    friend class Transform;
    friend class Resources;
    friend class Component;
    explicit GameObject(std::string n);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void AdoptScene(Scene* s);
    void OnHierarchyActiveMaybeChanged(bool wasActive);
    // Recomputes the cached flag of this object and its descendants from their parents.
    void RefreshActiveInHierarchy();
    int RootIndex() const;

    Transform transform_{this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;       // false while a recipe or template is still building it
    bool prototype_ = false;  // a template's cached settings: never live, in no scene
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    std::string templatePath_;
    uint64_t seq_ = 0;
    uint32_t treeOrder_ = 0;  // given by World::TreeOrder
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
