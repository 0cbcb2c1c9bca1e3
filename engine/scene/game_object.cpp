/*
 * Keeps an object's active state, scene membership and components consistent across its subtree,
 * and delivers named messages. SetActive updates the cached hierarchy flags first and only then
 * lets the world wake or deactivate the subtree, so code run by the world already sees the new
 * state. Messages work from snapshots of handles, since handlers may change the lists being
 * walked.
 */
#include "engine/scene/game_object.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/detail/world_hooks.hpp"
#include "engine/scene/world.hpp"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool on) {
    if (on == activeSelf_) return;
    // Read before the refresh, which overwrites the cached flag it comes from.
    bool was = activeInHierarchy();
    activeSelf_ = on;
    RefreshActiveInHierarchy();
    if (World::hasCurrent()) World::Get().TouchStructure();
    OnHierarchyActiveMaybeChanged(was);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    // Stored before the recursion because each child computes its own flag from this one. A child
    // switched off itself stays false when its parent turns on, and the walk stops there.
    activeInHierarchy_ = now;
    for (Transform* c : transform_.children()) c->gameObject().RefreshActiveInHierarchy();
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    // An object still being built, or already being destroyed, changes its flags without waking or
    // sleeping.
    if (!live_ || destroying_) return;
    bool now = activeInHierarchy();
    // Switching an object under an inactive parent ends here: its effective state is false both
    // before and after.
    if (now == wasActive) return;
    if (now)
        detail::WorldHooks::Awaken(this);
    else
        detail::WorldHooks::Deactivate(this);
}

void GameObject::SurviveLoads() {
    GameObject* root = &transform_.root()->gameObject();
    // A prototype belongs to no scene, so there is nothing to move.
    if (root->prototype_) return;
    World::Get().MoveToSurvivors(root);
}

bool GameObject::survivesLoads() const {
    return scene_ && scene_->isSurvivors;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set before the world hears of the component, since gameObject() dereferences
    // it.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    detail::WorldHooks::OnComponentAttached(raw);
}

void GameObject::AdoptScene(Scene* s) {
    scene_ = s;
    for (Transform* c : transform_.children()) c->gameObject().AdoptScene(s);
}

int GameObject::RootIndex() const {
    if (!scene_) return 0;
    auto& roots = scene_->roots;
    // An object missing from the list, such as a child, gets the number of roots.
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

bool GameObject::SendMessage(std::string_view method) {
    bool any = false;
    // Snapshot: a handler may add components.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : components_) snapshot.emplace_back(c.get());
    // A component destroyed by an earlier handler reads as null here, and one added meanwhile is
    // not called. The |= does not short-circuit, so a first success does not keep later components
    // from being called.
    for (auto& r : snapshot)
        if (Component* c = r.get(); c && !c->destroyed_) any |= c->CallMethod(method);
    return any;
}

void GameObject::BroadcastMessage(std::string_view method) {
    SendMessage(method);
    // Taken after this object's own handlers ran, so children they added are reached too.
    std::vector<Ref<GameObject>> kids;
    for (Transform* c : transform_.children()) kids.emplace_back(&c->gameObject());
    for (auto& k : kids)
        if (k) k->BroadcastMessage(method);
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

}  // namespace engine
