#include "content/play/PlayScenes.hpp"

#include <cmath>

#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace content {

using namespace engine;

namespace {

// The vehicle rocks gently on its wheels.
class IdleBob : public Component {
    ENGINE_COMPONENT(IdleBob)
  protected:
    void OnCreate() override { base_ = transform().localPosition(); }
    void OnFrame() override {
        float t = static_cast<float>(Time::time());
        transform().SetLocalPosition(base_ + Vec3{0, 0.06f * std::fabs(std::sin(t * 3.0f)), 0});
    }

  private:
    Vec3 base_;
};

void BuildPlayScene(int index) {
    ArtObject("Sun", SunArt(), {7.8f, 4.2f, 2}, 100, 0);
    ArtObject("Cloud", CloudArt(), {-6.0f, 4.0f, 2}, 120, 1);
    ArtObject("Hills", HillsArt(), {0, -5.9f, 0}, 66, 2);
    if (GameObject* vehicle = Resources::Create(VehicleTemplatePath(index))) {
        vehicle->transform().SetLocalPosition({0, -1.6f, 0});
        vehicle->transform().SetLocalScale({1.6f, 1.6f, 1});
        vehicle->AddComponent<IdleBob>();
    }
    // The way back is the in-game overlay (GAME) of the interface service.
}

}  // namespace

void RegisterPlayScenes() {
    for (int i = 0; i < kVehicleCount; ++i)
        SceneManager::Register(PlaySceneName(i), [i](Scene&) { BuildPlayScene(i); });
}

}  // namespace content
