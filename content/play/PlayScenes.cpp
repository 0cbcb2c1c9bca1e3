#include "content/play/PlayScenes.hpp"

#include <cmath>

#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

#include "content/play/NameBanner.hpp"
#include "content/sounds/sound_paths.hpp"
#include "game/input/SceneController.hpp"
#include "game/input/TouchLocalController.hpp"

namespace content {

using namespace engine;

namespace {

void BuildPlayScene(int index) {
    ArtObject("Sun", SunArt(), {.position = {7.8f, 4.2f, 2}, .pixelsPerUnit = 100, .sortingOrder = 0});
    ArtObject("Cloud", CloudArt(), {.position = {-6.0f, 4.0f, 2}, .pixelsPerUnit = 120, .sortingOrder = 1});
    // Stretched sideways so that the hills reach both edges of even a very wide screen.
    ArtObject("Hills", HillsArt(), {.position = {0, -5.9f, 0}, .pixelsPerUnit = 66, .sortingOrder = 2})
        ->transform()
        .SetLocalScale({1.3f, 1, 1});
    if (GameObject* vehicle = Resources::Create(VehicleTemplatePath(index))) {
        vehicle->transform().SetLocalPosition({0, -1.6f, 0});
    }
    // Taps on the vehicle: the tap sound, its reaction, and its name on the banner.
    GameObject* controller = GameObject::Create("SceneController");
    controller->AddComponent<game::TouchLocalController>();
    auto* scene = controller->AddComponent<game::SceneController>();
    scene->music1 = sounds::kPlayMusic[index % 3];
    scene->music2 = sounds::kPlayMusic[(index + 1) % 3];
    BuildNameBanner(scene);
    // The way back is the in-game overlay (GAME) of the interface service.
}

}  // namespace

void RegisterPlayScenes() {
    for (int i = 0; i < kVehicleCount; ++i)
        SceneManager::Register(PlaySceneName(i), [i](Scene&) { BuildPlayScene(i); });
}

}  // namespace content
