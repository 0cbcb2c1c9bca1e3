// Game-wide services: one live instance per service type, found or created on first access, kept
// across scene loads, initialised once, and never created again once an instance was destroyed (in the
// same engine run: a relaunch in the same process starts afresh).
#pragma once

#include <mutex>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace game {

inline constexpr const char* kSingletonTemplateFolder = "Singleton/";
inline constexpr const char* kMoreThanOneSingleton =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
    "scene might fix it.";

template <class T>
class Singleton : public engine::Component {
  public:
    // Scene settings.
    bool activeNotQuitting = true;
    // Read when InitInstance runs; setting it afterwards does not undo a survival mark already
    // made.
    bool destroyOnLoad = false;

    static T* Instance();
    static bool IsExist() { return static_cast<bool>(_instance); }

    virtual void InitInstance();
    virtual void AfterInitInstance() = 0;

    // For tests: forget the type's registration and quitting flag (a fresh process would).
    static void ResetStaticsForTests() {
        _instance.reset();
        quittingRun = kNoRun;
    }

  protected:
    Singleton() {
        RegisterMethod("InitInstance", [this] { InitInstance(); });
    }
    void OnCreate() override { InitInstance(); }
    void OnDestroyed() override {
        quittingRun = engine::Application::runCount();
        applicationIsQuitting = activeNotQuitting;
    }
    bool IsMoreThanOne();

  private:
    static std::string TypeNameOf() { return T::kTypeName; }
    void MarkSurvival() {
        if (!destroyOnLoad) gameObject().SurviveLoads();
    }

    bool applicationIsQuitting = false;

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    // The engine run in which an instance was destroyed: the app is quitting in that run only, so a second
    // start in the same process (Android relaunching the activity) creates the service again.
    static constexpr unsigned long kNoRun = ~0ul;
    static inline unsigned long quittingRun = kNoRun;
    static bool globalApplicationIsQuitting() { return quittingRun == engine::Application::runCount(); }
};

template <class T>
bool Singleton<T>::IsMoreThanOne() {
    if (engine::FindAll<T>().size() > 1) {
        engine::Log::Error(kMoreThanOneSingleton);
        return true;
    }
    return false;
}

template <class T>
void Singleton<T>::InitInstance() {
    // The mutex is recursive because Instance() holds it while it sends InitInstance, which locks
    // it again on the same thread.
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (!_instance) {
        // Only logs here: the result is not used, and this object is registered even when others
        // are loaded.
        IsMoreThanOne();
        // Set before AfterInitInstance, so a hook that calls Instance() gets this object instead
        // of starting another search.
        _instance = gameObject().template GetComponent<T>();
        MarkSurvival();
        AfterInitInstance();
    } else {
        MarkSurvival();
    }
}

template <class T>
T* Singleton<T>::Instance() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (T* live = _instance.get(); live && live->applicationIsQuitting) {
        engine::Log::Warning("[Singleton] Instance '" + TypeNameOf() +
                             "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    if (_instance) return _instance.get();

    auto loaded = engine::FindAll<T>();
    if (loaded.size() > 1) {
        _instance = loaded.front();
        engine::Log::Error(kMoreThanOneSingleton);
    } else if (loaded.size() == 1) {
        T* found = loaded.front();
        found->gameObject().SendMessage("InitInstance");
        _instance = found;
        engine::Log::Info("[Singleton] Using instance already created: " + found->gameObject().name);
    } else if (globalApplicationIsQuitting()) {
        engine::Log::Warning("[Singleton] An instance of " + TypeNameOf() +
                             " was DELETE and will not reCreate again NEVER.");
    } else {
        std::vector<engine::GameObject*> templates;
        for (engine::GameObject* p : engine::Resources::LoadAll(kSingletonTemplateFolder))
            if (p->GetComponent<T>()) templates.push_back(p);
        engine::GameObject* made = nullptr;
        if (templates.size() == 1) {
            made = engine::Resources::Create(templates.front());
            engine::Log::Info("[Singleton] Creating " + TypeNameOf() + " from the template '" +
                              templates.front()->name + "' in " + kSingletonTemplateFolder);
        }
        if (!made) {
            engine::Log::Info("[Singleton] No template of " + TypeNameOf() + " found in " +
                              kSingletonTemplateFolder + "; generating one automatically.");
            made = engine::GameObject::Create("");
            made->AddComponent<T>();
            made->name = "(singleton) " + TypeNameOf();
        }
        made->SendMessage("InitInstance");
        if (!_instance) _instance = made->GetComponent<T>();
        engine::Log::Info("[Singleton] An instance of " + TypeNameOf() + " is needed in the scene, so '" +
                          made->name + " (GameObject)' was created. It survives scene loads.");
    }
    return _instance.get();
}

}  // namespace game
