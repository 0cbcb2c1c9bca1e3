/*
 * Owns the game objects and scenes and drives the life of components: creation, activation, frame
 * calls and destruction. Objects made outside a build awaken at once if active; those made inside
 * one wait until the outermost build ends. The code components run may create or destroy objects,
 * so walks hold Refs and check them again after calling out. Destroy only queues a request, which
 * FlushDestroys carries out when due. Changes to the tree go through TouchStructure, so that
 * TreeOrder knows when its numbers are stale.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "engine/core/error_policy.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {
World* g_current = nullptr;
}

// The new world becomes the current one and remembers the one before, so nested worlds must be
// destroyed in reverse order of their making. The survivors scene is held apart from scenes_, so
// loadedScenes does not list it and a single load leaves it alone.
World::World() : survivors_(std::make_unique<Scene>()), previous_(g_current) {
    survivors_->name = "(survivors)";
    survivors_->isSurvivors = true;
    survivors_->isLoaded = true;
    survivors_->handle = -1;
    g_current = this;
}

World::~World() {
    // Runs while this world is still current, as the component code it calls may use World::Get().
    DestroyAll();
    g_current = previous_;
}

World& World::Get() {
    // No world: create an Engine (or a World in tests) first.
    VROOM_ASSERT(g_current != nullptr);
    return *g_current;
}

bool World::hasCurrent() {
    return g_current != nullptr;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->seq_ = nextSeq_++;
    TouchStructure();
    // From here the map owns the object, with its own address as the key.
    objects_.emplace(go, std::move(owned));
    if (parent) {
        // Linked by hand and not through SetParent: a new object has no world pose to keep, and it
        // takes scene, prototype mark and activity straight from the parent.
        go->transform_.parent_ = parent;
        Transform::Moved();
        parent->children_.push_back(&go->transform_);
        go->scene_ = parent->gameObject().scene_;
        go->prototype_ = parent->gameObject().prototype_;
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        go->scene_ = creationScene();
        if (go->scene_) go->scene_->roots.push_back(go);
    }
    // Objects made under a prototype inherit its mark and wait here too, but EndBuild passes over
    // those that still carry it.
    if (building() || go->prototype_) {
        pending_.emplace_back(go);
    } else {
        go->live_ = true;
        if (go->activeInHierarchy()) Awaken(go);
    }
    return go;
}

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    VROOM_ASSERT(buildDepth_ > 0);
    if (buildDepth_ <= 0 || --buildDepth_ > 0) return;
    // Taken out first, since awakening can create objects or open another build, whose entries
    // must go into a fresh list.
    auto pending = std::move(pending_);
    pending_.clear();
    // All go live before the first awakens: Awaken walks a whole subtree and skips what is not
    // live, so a child marked later would be missed.
    for (auto& r : pending)
        if (r && !r->prototype_) r->live_ = true;
    for (auto& r : pending) {
        GameObject* go = r.get();
        if (!go || go->prototype_ || go->destroying_) continue;
        Transform* p = go->transform_.parent();
        // An object whose parent is pending too is reached by the walk from that parent, which
        // keeps parents ahead of their children.
        bool parentPending = p && std::any_of(pending.begin(), pending.end(),
                                              [&](auto& o) { return o.get() == &p->gameObject(); });
        if (!parentPending && go->activeInHierarchy()) Awaken(go);
    }
    // These were attached during the build to objects already live. Awakening the whole owner does
    // nothing to its components that are already created and active.
    auto comps = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->owner_->live_ && c->owner_->activeInHierarchy())
            Awaken(c->owner_);
}

// Turns an object and its subtree into a prototype: without a scene and not live, it is passed
// over by searches and frame calls. It stays in objects_, so the world still owns it.
void World::RegisterPrototype(GameObject* go) {
    TouchStructure();
    go->prototype_ = true;
    go->live_ = false;
    if (go->scene_) {
        auto& roots = go->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    std::vector<GameObject*> sub;
    CollectSubtree(go, sub);
    for (GameObject* o : sub) {
        o->prototype_ = true;
        o->live_ = false;
        o->scene_ = nullptr;
    }
}

// The counter is shared by all worlds, so a slot means the same type in each; TypeList grows its
// own lists to fit.
size_t World::NextTypeSlot() {
    static size_t next = 0;
    return next++;
}

const std::vector<Ref<Component>>& World::TypeList(size_t slot, bool (*matches)(const Component*)) const {
    if (slot >= typeLists_.size()) typeLists_.resize(slot + 1);
    TypedList& l = typeLists_[slot];
    // The first request fills the list from all components; afterwards OnComponentAttached appends
    // to it. Refs of destroyed components stay in until CompactComponents, so a reader must expect
    // empty ones.
    if (!l.matches) {
        l.matches = matches;
        for (const Ref<Component>& r : components_)
            if (const Component* c = r.get(); c && matches(c)) l.items.push_back(r);
    }
    return l.items;
}

// A new component goes one of three ways: if its object is not live, it is activated when the
// object awakens; during a build it waits for EndBuild; otherwise it is activated now, if the
// object is active.
void World::OnComponentAttached(Component* c) {
    TouchStructure();
    components_.emplace_back(c);
    for (TypedList& l : typeLists_)
        if (l.matches && l.matches(c)) l.items.emplace_back(c);
    GameObject* go = c->owner_;
    if (!go->live_) return;  // woken with its object
    if (building()) {
        pendingComponents_.emplace_back(c);
        return;
    }
    if (go->activeInHierarchy()) ActivateComponent(c);
}

void World::ActivateComponent(Component* c) {
    Ref<Component> r(c);
    // OnCreate runs once, even for a disabled component. It may destroy the component or switch it
    // off, hence the Ref test and the full check before activation.
    if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
        if (!r) return;
    }
    if (c->enabled_ && !c->active_ && !c->destroyed_ && c->owner_->activeInHierarchy()) {
        TouchStructure();
        c->active_ = true;
        c->OnActivate();
    }
}

void World::DeactivateComponent(Component* c) {
    if (!c->active_) return;
    TouchStructure();
    // Cleared before the calls below, so a deactivation nested in OnDeactivate returns at once.
    c->active_ = false;
    c->StopEverythingTimed();
    c->OnDeactivate();
}

// Parents come before children, and siblings in order. Awaken relies on this order, and the
// destroy methods on its reverse to free children first.
void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (Transform* t : go->transform_.children()) CollectSubtree(&t->gameObject(), out);
}

// The next depth's lists, emptied again (their room kept) when the walk ends.
class World::WalkListsLease {
  public:
    // Walks nest: an OnCreate may create an object that awakens inside the outer walk. Each depth
    // has its own lists, so the inner walk does not overwrite those the outer one is reading. They
    // are held by pointer, so adding a depth moves none in use.
    explicit WalkListsLease(World& w) : w_(w) {
        if (w_.walkDepth_ == w_.walkLists_.size()) w_.walkLists_.push_back(std::make_unique<WalkLists>());
        lists_ = w_.walkLists_[w_.walkDepth_++].get();
    }
    ~WalkListsLease() {
        lists_->subtree.clear();
        lists_->objects.clear();
        lists_->components.clear();
        --w_.walkDepth_;
    }
    WalkListsLease(const WalkListsLease&) = delete;
    WalkListsLease& operator=(const WalkListsLease&) = delete;
    WalkLists& operator*() { return *lists_; }

  private:
    World& w_;
    WalkLists* lists_;
};

void World::Awaken(GameObject* root) {
    WalkListsLease lease(*this);
    std::vector<GameObject*>& sub = (*lease).subtree;
    CollectSubtree(root, sub);
    std::vector<Ref<GameObject>>& refs = (*lease).objects;
    // The raw pointers are good only until the first call out; from here the walk goes by Refs,
    // which are empty for objects destroyed meanwhile.
    refs.assign(sub.begin(), sub.end());
    std::vector<Ref<Component>>& comps = (*lease).components;  // one object's at a time
    for (auto& r : refs) {
        GameObject* go = r.get();
        if (!go || !go->live_ || go->destroying_ || !go->activeInHierarchy()) continue;
        comps.clear();
        for (auto& c : go->components_) comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.get();
            // Checked for each component, since the one before may have destroyed the object or
            // switched it off.
            if (!c || c->destroyed_ || !r || !go->activeInHierarchy()) continue;
            ActivateComponent(c);
        }
    }
}

void World::Deactivate(GameObject* root) {
    WalkListsLease lease(*this);
    std::vector<GameObject*>& sub = (*lease).subtree;
    CollectSubtree(root, sub);
    std::vector<Ref<GameObject>>& refs = (*lease).objects;
    refs.assign(sub.begin(), sub.end());
    std::vector<Ref<Component>>& comps = (*lease).components;  // one object's at a time
    for (auto& r : refs) {
        GameObject* go = r.get();
        if (!go) continue;
        comps.clear();
        for (auto& c : go->components_) comps.emplace_back(c.get());
        // Activity must be updated before this walk: only running components whose object is now
        // inactive are stopped, so one switched back on meanwhile keeps running.
        for (auto& cr : comps)
            if (Component* c = cr.get(); c && c->active_ && !c->owner_->activeInHierarchy())
                DeactivateComponent(c);
    }
}

// Queued by id and not by pointer, as the object may be gone before the flush, which then skips
// it.
void World::Destroy(GameObject* go, double delay) {
    if (go) destroyQueue_.push_back({go->id(), false, delay});
}

void World::Destroy(Component* c, double delay) {
    if (c) destroyQueue_.push_back({c->id(), true, delay});
}

void World::FlushDestroys(double now) {
    // Delays are relative to the request; record their absolute time the first time we see them.
    auto queue = std::move(destroyQueue_);
    // Requests made by the code run below land in the emptied queue and wait for the next flush.
    destroyQueue_.clear();
    for (auto& d : queue) {
        // The sign of due tells its kind: 0 is destroyed now, above 0 is a delay not yet seen,
        // below 0 is an absolute time negated. A delay of 2 first seen at 10 is stored as -12 and
        // carried out by the first flush at 12 or later.
        if (d.due > 0) {
            destroyQueue_.push_back({d.id, d.isComponent, -(now + d.due)});  // negative: absolute time
            continue;
        }
        if (d.due < 0 && -d.due > now + 1e-9) {
            destroyQueue_.push_back(d);
            continue;
        }
        Object* o = Object::Resolve(d.id);
        if (!o) continue;
        if (d.isComponent)
            DestroyImmediate(static_cast<Component*>(o));
        else
            DestroyImmediate(static_cast<GameObject*>(o));
    }
}

void World::DestroyImmediate(Component* c) {
    if (!c || c->destroyed_) return;
    TouchStructure();
    Ref<Component> r(c);
    DeactivateComponent(c);
    // OnDeactivate may have destroyed this component already; c must not be touched then.
    if (!r) return;
    c->destroyed_ = true;
    if (c->created_) c->OnDestroyed();
    if (!r) return;
    // Covers a component that was not active, for which DeactivateComponent returned early, and
    // whatever OnDestroyed started.
    c->StopEverythingTimed();
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Taken out of the owner's list before it is freed at the end of this block, so its
        // destructor does not run in the middle of the erase.
        std::unique_ptr<Component> dead = std::move(*it);
        list.erase(it);
        ++deadComponents_;
    }
}

void World::DestroyImmediate(GameObject* go) {
    if (!go || go->destroying_) return;
    TouchStructure();
    std::vector<GameObject*> sub;
    CollectSubtree(go, sub);
    // The whole subtree is marked before any call out, so a nested destroy of one of these objects
    // returns at once, and neither Findable nor Awaken accepts them.
    for (GameObject* o : sub) o->destroying_ = true;
    std::vector<Ref<GameObject>> refs(sub.begin(), sub.end());
    // Deactivate, then destroy, parents before children.
    for (auto& r : refs) {
        if (!r) continue;
        for (auto& c : r->components_) {
            if (c->active_) DeactivateComponent(c.get());
        }
    }
    // A second pass, so the subtree's components have been deactivated before the first
    // OnDestroyed, and its objects are freed only after the last.
    for (auto& r : refs) {
        if (!r) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : r->components_) comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.get();
            if (!c || c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->created_) c->OnDestroyed();
            if (cr) c->StopEverythingTimed();
        }
    }
    if (!Object::IsAlive(go->id())) return;
    // Detach the root of the destroyed subtree.
    if (Transform* p = go->transform_.parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &go->transform_), sib.end());
        go->transform_.parent_ = nullptr;
        Transform::Moved();
    } else if (go->scene_) {
        auto& roots = go->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    // Touched again, since code called above may have asked for the tree order while the root was
    // still listed.
    TouchStructure();
    // Free children first so that no freed transform is left in a live list.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* o = it->get();
        if (!o) continue;
        deadComponents_ += o->components_.size();
        objects_.erase(o);
    }
    // Refs to freed components stay in the lists as empty entries, and walks skip them. They are
    // swept together once more than 256 have gathered, not searched for at each destroy.
    if (deadComponents_ > 256) CompactComponents();
}

// Frees a prototype without OnDeactivate or OnDestroyed calls, children first. Its components are
// not added to deadComponents_; their empty Refs go with the next sweep.
void World::DestroyPrototype(GameObject* go) {
    TouchStructure();
    std::vector<GameObject*> sub;
    CollectSubtree(go, sub);
    for (GameObject* o : sub) o->destroying_ = true;
    if (Transform* p = go->transform_.parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &go->transform_), sib.end());
    }
    for (auto it = sub.rbegin(); it != sub.rend(); ++it) objects_.erase(*it);
}

void World::CompactComponents() {
    std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
    for (TypedList& l : typeLists_) std::erase_if(l.items, [](const Ref<Component>& r) { return !r; });
    deadComponents_ = 0;
}

template <class F>
void World::ForEachComponent(F&& f) {
    size_t n = components_.size();  // components added meanwhile wait for the next frame
    // Walked by index, as a callback may attach components and reallocate the vector. The second
    // bound holds when its destroys compact the list below n.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c && c->active_ && c->owner_->live_) f(c);
    }
}

void World::RunFixedStep() {
    ForEachComponent([](Component* c) {
        if (c->started_) c->OnFixedStep();
    });
}

void World::RunFirstFrame() {
    ForEachComponent([](Component* c) {
        if (!c->started_) {
            // The fixed step, frame and after-frame calls test started_, so a component gets none
            // of them before its first frame. One attached during OnFrame waits for the next
            // RunFirstFrame.
            c->started_ = true;
            c->OnFirstFrame();
        }
    });
}

void World::RunFrame() {
    ForEachComponent([](Component* c) {
        if (c->started_) c->OnFrame();
    });
}

void World::RunTimed(double now, long frame) {
    ForEachComponent([&](Component* c) {
        // A due invocation may destroy or deactivate the component, and its routines must not be
        // stepped then.
        Ref<Component> r(c);
        c->RunDueInvocations(now);
        if (r && c->active_) c->StepRoutines(frame);
    });
}

void World::RunAfterFrame() {
    ForEachComponent([](Component* c) {
        if (c->started_) c->OnAfterFrame();
    });
}

// The three app messages do not test started_, so they also reach active components that have had
// no first frame yet.
void World::SendAppPause(bool paused) {
    ForEachComponent([&](Component* c) { c->OnAppPause(paused); });
}
void World::SendAppFocus(bool focused) {
    ForEachComponent([&](Component* c) { c->OnAppFocus(focused); });
}
void World::SendAppQuit() {
    ForEachComponent([](Component* c) { c->OnAppQuit(); });
}

Scene* World::CreateScene(const std::string& name) {
    auto s = std::make_unique<Scene>();
    s->name = name;
    s->handle = nextSceneHandle_++;
    s->isLoaded = true;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    TouchStructure();
    // Fills the place only when no scene is active; an additive load leaves the active one as it
    // is.
    if (!active_) active_ = raw;
    return raw;
}

void World::UnloadScene(Scene* s) {
    auto roots = s->roots;
    // Held as Refs in a copy: each destroy erases from the scene's roots, and one root's code may
    // destroy another.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) DestroyImmediate(r.get());
    s->isLoaded = false;
    // The scene is freed by the erase below, so pointers to it are dropped first. The oldest scene
    // left then becomes active, if there is one.
    if (active_ == s) active_ = nullptr;
    if (buildScene_ == s) buildScene_ = nullptr;
    std::erase_if(scenes_, [&](auto& p) { return p.get() == s; });
    TouchStructure();
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// Expects an object without a parent, as only root lists are updated here. A second call returns
// at once, so the object is not listed twice.
void World::MoveToSurvivors(GameObject* root) {
    if (root->scene_ == survivors_.get()) return;
    if (root->scene_) {
        auto& roots = root->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    root->AdoptScene(survivors_.get());
    survivors_->roots.push_back(root);
    TouchStructure();
}

// includeInactive lifts only the test of activity; prototypes, objects without a scene and those
// being destroyed are still left out.
bool World::Findable(const Component* c, bool includeInactive) const {
    const GameObject* go = c->owner_;
    if (go->prototype_ || !go->scene_ || go->destroying_ || c->destroyed_) return false;
    return includeInactive || go->activeInHierarchy();
}

// Of several active objects with the name, the first in tree order is returned: scenes in order of
// creation, survivors last. Each call lists every scene object anew.
GameObject* World::FindByName(const std::string& name) const {
    for (GameObject* go : AllSceneObjects())
        if (go->name == name && go->activeInHierarchy()) return go;
    return nullptr;
}

// Numbers all scene objects at once when the structure has changed, parents before children and
// survivors last. A root a with children b and c, followed by a root d, gives a 0, b 1, c 2 and d
// 3. Prototypes are in no root list and get no number here.
uint32_t World::TreeOrder(const GameObject* go) const {
    if (treeNumbered_ != structureVersion_) {
        uint32_t n = 0;
        auto number = [&n](auto& self, GameObject* o) -> void {
            o->treeOrder_ = n++;
            for (Transform* c : o->transform_.children()) self(self, &c->gameObject());
        };
        for (auto& sc : scenes_)
            for (GameObject* r : sc->roots) number(number, r);
        for (GameObject* r : survivors_->roots) number(number, r);
        treeNumbered_ = structureVersion_;
    }
    return go->treeOrder_;
}

std::vector<GameObject*> World::AllSceneObjects() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_)
        for (GameObject* r : s->roots) CollectSubtree(r, out);
    for (GameObject* r : survivors_->roots) CollectSubtree(r, out);
    return out;
}

void World::DestroyAll() {
    for (auto& s : loadedScenes()) UnloadScene(s);
    auto roots = survivors_->roots;
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) DestroyImmediate(r.get());
    // Whatever is left: prototypes, which get no lifecycle calls.
    while (!objects_.empty()) DestroyPrototype(&objects_.begin()->second->transform().root()->gameObject());
    // Cleared last, since the destroys above still call component code that can add to these
    // lists.
    components_.clear();
    typeLists_.clear();
    destroyQueue_.clear();
    pending_.clear();
    pendingComponents_.clear();
}

}  // namespace engine
