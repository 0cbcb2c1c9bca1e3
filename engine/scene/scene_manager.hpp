// Scene recipes by name and their asynchronous loading.
//
// LoadAsync records the request ("scene" event "load"); at the end of that frame progress reaches 0.9;
// at the end of the next frame the load completes: a single load destroys every object of the loaded
// scenes except those that survive loads, then the recipe builds the new scene, which becomes active;
// an additive load adds the scene beside the others. Completion logs "scene" "loaded" and runs callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace engine {

enum class LoadMode { Single, Additive };

class LoadOperation {
  public:
    std::string sceneName;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    bool isDone() const { return done_; }
    // Called once at completion (at once if already done).
    void OnCompleted(std::function<void()> fn);

  private:
    friend class SceneManager;
    bool done_ = false;
    long requestFrame_ = 0;
    std::vector<std::function<void()>> callbacks_;
};

using LoadHandle = std::shared_ptr<LoadOperation>;
using SceneRecipe = std::function<void(Scene&)>;

class SceneManager {
  public:
    static void Register(const std::string& name, SceneRecipe recipe);
    static bool IsRegistered(const std::string& name);
    static void ClearRegistry();

    // nullptr (and an error line) when no recipe has that name.
    static LoadHandle LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    // Loads at once (used for the first scene).
    static Scene* LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* s);
    static int sceneCount();
    static Scene* GetSceneAt(int i);
    static Scene* GetSceneByName(const std::string& name);
    static bool loading();

    // Notified after every completed load, with the scene and its mode.
    static void AddLoadedListener(std::function<void(Scene&, LoadMode)> fn);

    // The engine's side: advances and completes pending loads (end of frame).
    static void Update(long frame);
    static void Reset();

  private:
    static Scene* Complete(const std::string& name, LoadMode mode);
};

}  // namespace engine
