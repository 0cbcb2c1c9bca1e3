// Resources by path: templates ("Singleton/GameController", "Animals/Taxi") and typed assets (clips,
// art) registered or loaded on demand. Paths have no extension; folders end with "/".
//
// A template is a named factory that fills in a fresh root object. Its prototype is built once, kept
// out of every scene and never woken, so its settings can be read without a copy entering the game.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/game_object.hpp"

namespace engine {

using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
  public:
    static void RegisterTemplate(const std::string& path, TemplateBuilder build);
    static bool HasTemplate(const std::string& path);
    // The prototype of a template, or nullptr.
    static GameObject* Load(const std::string& path);
    // Prototypes of every template under folder ("Singleton/"), ordered by path.
    static std::vector<GameObject*> LoadAll(const std::string& folder);

    // A new copy: root named last path segment + "(Clone)", under parent (keeping its local pose).
    static GameObject* Create(const std::string& path, Transform* parent = nullptr);
    // A copy of a template-made object (a prototype or a root built from a template).
    static GameObject* Create(const GameObject* original, Transform* parent = nullptr);

    // Typed assets.
    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        Assets()[typeid(T)][path] = std::move(asset);
        Loaded()[typeid(T)].erase(path);
    }
    // Finds a registered asset, else asks the loader of T (if any) and keeps what it gives.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& path) {
        auto& byPath = Assets()[typeid(T)];
        if (auto it = byPath.find(path); it != byPath.end()) return std::static_pointer_cast<T>(it->second);
        auto& loaders = Loaders();
        if (auto it = loaders.find(typeid(T)); it != loaders.end()) {
            std::shared_ptr<void> a = it->second(path);
            if (a) {
                byPath[path] = a;
                Loaded()[typeid(T)].insert(path);
            }
            return std::static_pointer_cast<T>(a);
        }
        return nullptr;
    }
    template <class T>
    static std::vector<std::pair<std::string, std::shared_ptr<T>>> GetAll(const std::string& folder) {
        std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
        for (auto& [p, a] : Assets()[typeid(T)])
            if (p.rfind(folder, 0) == 0) out.emplace_back(p, std::static_pointer_cast<T>(a));
        return out;
    }
    template <class T>
    static void SetLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        Loaders()[typeid(T)] = [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); };
    }

    // Forgets prototypes (they belong to the world being torn down) and, with all, every registration.
    static void Reset(bool all);
    // Lets go of the assets a loader made that nothing else holds (low memory): asked again, they are
    // loaded afresh. Registered assets stay. Returns how many went.
    static size_t ReleaseUnusedLoaded();

  private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>>& Assets();
    static std::map<std::type_index, AnyLoader>& Loaders();
    // The paths of Assets() that a loader made (not registered).
    static std::map<std::type_index, std::set<std::string>>& Loaded();
};

}  // namespace engine
