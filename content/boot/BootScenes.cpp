/*
 * Builds the two scenes the game starts with and registers them by name, together with the blended
 * audio source template. The loading scene is scenery, a worm and a title, plus a component that
 * loads the vehicle rigs and a progress bar that holds the fade plane. The init scene creates the
 * controllers and wires them to each other by plain pointers, so an object has to exist before the
 * line that hands it on. Both scenes get their fade from AddFadePlane, with the same colour and
 * canvas order, so the two look alike.
 */
#include "content/boot/BootScenes.hpp"

#include <cmath>

#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/autoplay/AutoPlayCountdown.hpp"
#include "content/common/Build.hpp"
#include "content/flow/CurtainTemplate.hpp"
#include "content/menu/MenuOverlays.hpp"
#include "content/popups/PopUps.hpp"
#include "content/scenery/Scenery.hpp"
#include "content/sounds/sound_paths.hpp"
#include "content/vehicles/VehicleRigs.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/boot/LoadingDrive.hpp"
#include "game/boot/ProgressBar.hpp"
#include "game/boot/RigWarmUp.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/MainCamera.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/flow/TapController.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/popups/OptionPopUp.hpp"
#include "game/sound/AudioSourceWithBlend.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

Color FadeColor() {
    return Color::FromHex("#fff3d6");
}

namespace {
constexpr const char* kBlendSourceTemplate = "Templates/AudioSourceWithBlend";
}  // namespace

namespace {

// A full-screen fade plane as an interface image on its own canvas, above everything.
game::FadePlane* AddFadePlane(const std::string& name, Transform* parent, int order) {
    // The plane gets a canvas of its own so that its order applies to it alone. The FadePlane
    // component sits on the child, so switching its object on or off leaves the canvas object as
    // it is.
    GameObject* canvasGo = GameObject::Create(name + "Canvas", parent);
    AddCanvas(*canvasGo, order);
    GameObject* plane = GameObject::Create(name, &canvasGo->transform());
    FillParent(plane);
    auto* img = plane->AddComponent<UiImage>();
    img->color = FadeColor();
    // The image fills its parent, so as a raycast target it would take the touches meant for the
    // interface below it.
    img->raycastTarget = false;
    auto* fade = plane->AddComponent<game::FadePlane>();
    fade->fadeColor = FadeColor();
    fade->fadeDuration = 0.35f;
    // Inactive by default; a caller that needs the cover at once activates the returned plane's
    // object, as BuildInit does.
    plane->SetActive(false);
    return fade;
}

void BuildLoading(Scene&) {
    GameObject* camGo = GameObject::Create("Loading Camera");
    AddCamera(*camGo, palette::Sky());
    // The meadow is in the world, so the worm can crawl over it; the interface draws above the world.
    ArtObject("Hills", HillsArt(), {.position = {0, -6.3f, 0.5f}, .pixelsPerUnit = 62, .sortingOrder = 2})
        ->transform()
        .SetLocalScale({1.4f, 0.9f, 1});
    // The worm that crawls along the bottom while the game loads (the loading screen hurries it).
    WormSpot("LoadingWormSpot", {-5.5f, -4.6f, -0.3f},
             {{0, 0, 0}, {3.5f, 0.25f, 0}, {7, -0.05f, 0}, {11, 0.2f, 0}},
             {.wormTemplate = kGreenWormTemplate, .showUpDelay = 0});

    GameObject* canvasGo = GameObject::Create("LoadingCanvas");
    AddCanvas(*canvasGo, 0);
    Transform* canvas = &canvasGo->transform();
    UiImage* sun = Image("Sun", canvas, SunArt());
    // Anchored to the top left corner: the centre is 140 units in from both edges and half the
    // size is 120, which leaves a margin of 20.
    Place(&sun->gameObject(), {.anchor = {0, 1}, .position = {140, -140}, .size = {240, 240}});
    UiImage* logo = Image("Logo", canvas, LogoArt());
    Place(&logo->gameObject(), {.position = {0, 190}, .size = {760, 380}});
    UiText* title = Text("Title", &logo->gameObject().transform(), "Vroom!", 150, palette::Ink());
    // Stretched over the whole logo and moved up by 30. The title is a child of the logo, so it
    // follows when the logo is moved or scaled.
    Rect(&title->gameObject(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 30}});
    UiImage* car = Image("Car", canvas, VehicleArt(0));
    Place(&car->gameObject(), {.anchor = {0.5f, 0}, .position = {0, 300}, .size = {420, 273}});
    car->gameObject().AddComponent<game::LoadingDrive>();
    auto* warmUp = GameObject::Create("RigWarmUp")->AddComponent<game::RigWarmUp>();
    // The component is given a count and a callback, so the number of rigs and the way to load one
    // are both decided here and must fit together.
    warmUp->rigCount = kVehicleCount;
    warmUp->readRig = [](int index) { LoadVehicleRig(index); };

    game::FadePlane* fade = AddFadePlane("LoadingFade", nullptr, 1000);
    auto* progress = GameObject::Create("ProgressBar")->AddComponent<game::ProgressBar>();
    progress->fadePlane = fade;
    progress->delay = 0.5f;
}

void BuildInit(Scene&) {
    // The camera, the event dispatcher, the hide side and the fade plane become children of this
    // object, so they live as long as it does. The other controllers are created as separate
    // objects without a parent.
    GameObject* gcGo = GameObject::Create("GameController");
    auto* gc = gcGo->AddComponent<game::GameController>();

    GameObject* camGo = GameObject::Create("Main Camera", &gcGo->transform());
    AddCamera(*camGo, palette::Sky());
    auto* mainCamera = camGo->AddComponent<game::MainCamera>();

    auto* dispatcher =
        GameObject::Create("EventDispatcher", &gcGo->transform())->AddComponent<UiEventDispatcher>();
    GameObject* hideSide = GameObject::Create("HideSide", &gcGo->transform());

    gc->mainCamera = mainCamera;
    gc->eventSystem = dispatcher;
    gc->hideSide = hideSide;
    // Order 1000 puts the plane above the curtain at 500 and the countdown at 40.
    gc->fadePlane = AddFadePlane("FadePlane", &gcGo->transform(), 1000);
    // Covering from the start: the main menu's level object appears before its first frame covers the
    // screen, and must not show over the loading screen meanwhile.
    gc->fadePlane->gameObject().SetActive(true);
    gc->puzzlesForAnimal = VehicleTable();
    gc->vehicleNames = VehicleNames();
    // Templates are handed over by name, not as objects, so each name must be registered before
    // something creates an object from it.
    gc->curtainTemplate = kCurtainTemplate;
    gc->mainMenuLevelTemplate = game::GameController::kMainMenuLevelTemplate;
    gc->puzzleSceneID = 1;
    gc->wormTemplates = WormTemplates();

    auto* tap = GameObject::Create("TapController")->AddComponent<game::TapController>();
    // The camera component was put on this object by AddCamera above, so the lookup depends on
    // that call coming first.
    tap->myCamera = camGo->GetComponent<Camera>();
    GameObject* guiGo = GameObject::Create("GUIController");
    // The component must be on the object before BuildAutoPlay runs: that function looks it up
    // there and skips the handover without a message if it is not found.
    auto* gui = guiGo->AddComponent<game::GUIController>();
    // The same dispatcher the game controller holds, so both refer to one event system.
    gui->eventSystem = dispatcher;
    BuildMenuOverlays(*guiGo);
    BuildAutoPlay(*guiGo);
    BuildPopUpController(*GameObject::Create("PopUpController"), game::OptionPopUp::kDefaultPrivacyPolicyUrl);
    auto* sound = GameObject::Create("SoundController")->AddComponent<game::SoundController>();
    sound->clickSound = AudioClip::Load(sounds::kClick);
    sound->tapSound = AudioClip::Load(sounds::kTap);
    sound->audioSourceWithBlendTemplate = kBlendSourceTemplate;
    GameObject::Create("LocalizationController")->AddComponent<game::LocalizationController>();
}

}  // namespace

void RegisterBootScenes() {
    // The sound controller is given the same constant, so the registered name and the requested
    // name cannot drift apart.
    Resources::RegisterTemplate(kBlendSourceTemplate, game::AudioSourceWithBlend::BuildTemplate);
    SceneManager::Register(kLoadingScene, BuildLoading);
    // The init scene's name is taken from ProgressBar, so it is written down in one place only.
    SceneManager::Register(game::ProgressBar::kInitScene, BuildInit);
}

}  // namespace content
