/*
 * Keeps scene recipes by name and turns load requests into scenes built in the current World. A
 * request waits in the pending list until Update sees a frame later than the one it was made in;
 * LoadNow skips the wait, and both ways end in Complete, which replaces or adds the scene and
 * tells the listeners. Recipes, pending loads and listeners are static and belong to no World, so
 * they outlast one; Reset empties the last two and leaves the recipes registered.
 */
#include "engine/scene/scene_manager.hpp"

#include <map>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace engine {

namespace {
std::map<std::string, SceneRecipe>& Recipes() {
    static std::map<std::string, SceneRecipe> r;
    return r;
}
std::vector<LoadHandle>& Pending() {
    static std::vector<LoadHandle> p;
    return p;
}
std::vector<std::function<void(Scene&, LoadMode)>>& Listeners() {
    static std::vector<std::function<void(Scene&, LoadMode)>> l;
    return l;
}
const char* ModeName(LoadMode m) {
    return m == LoadMode::Single ? "single" : "additive";
}
}  // namespace

void LoadOperation::OnCompleted(std::function<void()> fn) {
    if (done_)
        fn();
    else
        callbacks_.push_back(std::move(fn));
}

void SceneManager::Register(const std::string& name, SceneRecipe recipe) {
    Recipes()[name] = std::move(recipe);
}
bool SceneManager::IsRegistered(const std::string& name) {
    return Recipes().count(name) > 0;
}
void SceneManager::ClearRegistry() {
    Recipes().clear();
}

LoadHandle SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<LoadOperation>();
    op->sceneName = name;
    op->mode = mode;
    // Update completes the load only for a frame above this one: requested in frame 10, it shows
    // 0.9 when Update runs with 10 and completes with 11.
    op->requestFrame_ = Time::frameCount();
    EventLog::Get().Write("scene", Json{{"action", "load"}, {"name", name}, {"mode", ModeName(mode)}});
    Pending().push_back(op);
    return op;
}

Scene* SceneManager::LoadNow(const std::string& name, LoadMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    EventLog::Get().Write("scene", Json{{"action", "load"}, {"name", name}, {"mode", ModeName(mode)}});
    return Complete(name, mode);
}

Scene* SceneManager::Complete(const std::string& name, LoadMode mode) {
    World& w = World::Get();
    // loadedScenes returns a new vector, so UnloadScene can erase from the world's own list during
    // this loop.
    if (mode == LoadMode::Single)
        for (Scene* s : w.loadedScenes()) w.UnloadScene(s);
    Scene* scene = w.CreateScene(name);
    if (mode == LoadMode::Single) w.SetActiveScene(scene);
    // Objects the recipe makes are not awakened until the outermost build ends, so their
    // components' first calls see the finished scene.
    w.BeginBuild();
    w.SetBuildScene(scene);
    Recipes()[name](*scene);
    w.SetBuildScene(nullptr);
    w.EndBuild();
    // What only the scenes just replaced used (their clips, art, rigs) goes now, not at the next low
    // memory: a run through every scene would otherwise keep every scene's assets. What the new scene
    // shares with them it holds already.
    if (mode == LoadMode::Single) Resources::ReleaseUnusedLoaded();
    EventLog::Get().Write("scene", Json{{"action", "loaded"}, {"name", name}, {"mode", ModeName(mode)}});
    // A copy, since a listener may add another and reallocate the list; one added here first hears
    // of the next load.
    auto listeners = Listeners();
    for (auto& l : listeners) l(*scene, mode);
    return scene;
}

void SceneManager::Update(long frame) {
    // A copy of the handles, as the code a load runs may request more loads. Those wait for a
    // later Update.
    auto pending = Pending();
    for (auto& op : pending) {
        if (op->done_) continue;
        if (frame <= op->requestFrame_) {
            op->progress = 0.9f;
            continue;
        }
        // Taken out before completing, so an Update nested in the load does not complete it a
        // second time.
        std::erase(Pending(), op);
        Complete(op->sceneName, op->mode);
        op->progress = 1.0f;
        op->done_ = true;
        // done_ is already set, so a callback that calls OnCompleted has its function run at once.
        auto callbacks = std::move(op->callbacks_);
        for (auto& cb : callbacks) cb();
    }
}

Scene* SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}
void SceneManager::SetActiveScene(Scene* s) {
    World::Get().SetActiveScene(s);
}
int SceneManager::sceneCount() {
    return static_cast<int>(World::Get().loadedScenes().size());
}

Scene* SceneManager::GetSceneAt(int i) {
    auto scenes = World::Get().loadedScenes();
    return (i >= 0 && i < static_cast<int>(scenes.size())) ? scenes[static_cast<size_t>(i)] : nullptr;
}

// Two loaded scenes may share a name; the one created first is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : World::Get().loadedScenes())
        if (s->name == name) return s;
    return nullptr;
}

bool SceneManager::loading() {
    return !Pending().empty();
}

void SceneManager::AddLoadedListener(std::function<void(Scene&, LoadMode)> fn) {
    Listeners().push_back(std::move(fn));
}

void SceneManager::Reset() {
    Pending().clear();
    Listeners().clear();
}

}  // namespace engine
