/*
 * Gathers the registration of all scenes and templates into one call and names the scene to start
 * with. That name is registered by RegisterBootScenes, so RegisterAll has to run before the first
 * scene is loaded.
 */
#include "content/boot/content.hpp"

#include "content/art/VehicleGallery.hpp"
#include "content/boot/BootScenes.hpp"
#include "content/flow/CurtainTemplate.hpp"
#include "content/hideseek/NameBanner.hpp"
#include "content/hideseek/PlayScenes.hpp"
#include "content/jigsaw/JigsawTemplates.hpp"
#include "content/menu/MainMenuScenes.hpp"
#include "content/scenery/Scenery.hpp"
#include "content/showcase/showcase.hpp"
#include "content/testscenes/Determinism.hpp"
#include "content/testscenes/SceneryTest.hpp"
#include "content/testscenes/TapTest.hpp"
#include "content/vehicles/VehicleCharacterGallery.hpp"
#include "content/vehicles/VehicleTemplates.hpp"

namespace content {

void RegisterAll() {
    RegisterVehicleTemplates();
    // BuildInit refers to this template only by its name, so dropping the call would still compile
    // and show up only when a curtain is created.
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
    return kLoadingScene;
}

}  // namespace content
