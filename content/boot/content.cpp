/*
 * Gathers every registration behind one call, templates first, then the game's scenes, then the
 * showcase and test scenes, and names the scene to start with. RegisterAll has to run before that
 * scene is loaded, because FirstScene returns only a name and the builder behind it is registered
 * here.
 */
#include "content/boot/content.hpp"

#include "content/art/VehicleGallery.hpp"
#include "content/boot/BootScenes.hpp"
#include "content/menu/MainMenuScenes.hpp"
#include "content/play/NameBanner.hpp"
#include "content/play/PlayScenes.hpp"
#include "content/puzzle/JigsawTemplates.hpp"
#include "content/scenery/Scenery.hpp"
#include "content/showcase/showcase.hpp"
#include "content/testscenes/Determinism.hpp"
#include "content/testscenes/SceneryTest.hpp"
#include "content/testscenes/TapTest.hpp"
#include "content/transitions/CurtainTemplate.hpp"
#include "content/vehicles/VehicleCharacterGallery.hpp"
#include "content/vehicles/VehicleTemplates.hpp"

namespace content {

void RegisterAll() {
    RegisterVehicleTemplates();
    RegisterCurtainTemplate();
    RegisterJigsawTemplates();
    RegisterSceneryTemplates();
    RegisterBootScenes();
    RegisterMainMenu();
    RegisterPlayScenes();
    // Showcases, reachable with --scene.
    RegisterShowcase();
    RegisterVehicleGallery();
    RegisterVehicleCharacterGallery();
    RegisterBannerGallery();
    RegisterTapTestScene();
    RegisterDeterminismScene();
    RegisterSceneryTestScene();
}

std::string FirstScene() {
    // The same constant RegisterBootScenes registers its loading builder under.
    return kLoadingScene;
}

}  // namespace content
