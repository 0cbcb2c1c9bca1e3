// The loading screen: after a short delay it adds the scene holding the services, and keeps its own fade
// plane covering the screen until the main menu replaces it. Its worm crawls, hurried, meanwhile.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/scene_manager.hpp"

namespace game {

class FadePlane;
class Worm;

class ProgressBar : public engine::Component {
    ENGINE_COMPONENT(ProgressBar)
  public:
    static inline const char* kInitScene = "0_Init";

    engine::Ref<Worm> worm;  // found in the loaded scenes
    engine::Ref<FadePlane> fadePlane;
    engine::LoadHandle async;
    float delay = 0;

    ProgressBar() {
        RegisterMethod("StartLoadAsyncMainMenu", [this] { StartLoadAsyncMainMenu(); });
    }
    void StartLoadAsyncMainMenu() { StartRoutine(LoadMainMenuLevel()); }
    void LoadMainMenu();
    void fadeEnd() { isFadeShow = false; }

  protected:
    void OnCreate() override {
        CancelInvoke("StartLoadAsyncMainMenu");
        Invoke("StartLoadAsyncMainMenu", delay);
    }
    void OnFrame() override;

  private:
    engine::Routine LoadMainMenuLevel();
    bool isFadeShow = false;
};

}  // namespace game
