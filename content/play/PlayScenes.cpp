#include "content/play/PlayScenes.hpp"

#include <cmath>

#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

#include "content/popups/PopUpArt.hpp"
#include "content/sounds/sound_paths.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/input/SceneController.hpp"
#include "game/input/TappedNameController.hpp"
#include "game/input/TouchLocalController.hpp"
#include "game/localization/LocalText.hpp"
#include "game/sound/LocalizedAudioSource.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

namespace {

// A clip that pops the banner in: a quick overshoot of its scale.
std::shared_ptr<AnimationClip> BannerPop() {
    auto clip = std::make_shared<AnimationClip>("ShowUp", 0.35f, WrapMode::Once);
    AnimationCurve pop;
    pop.AddKey({0, 0.8f, 0, 0});
    pop.AddKey({0.2f, 1.08f, 0, 0});
    pop.AddKey({0.35f, 1, 0, 0});
    clip->Add("", ClipProperty::ScaleX, pop);
    clip->Add("", ClipProperty::ScaleY, pop);
    return clip;
}

// The name banner: slides down from above the top edge with the tapped vehicle's name and says it.
void BuildNameBanner(game::SceneController* scene) {
    GameObject* canvas = GameObject::Create("BannerCanvas");
    AddCanvas(*canvas, 15);
    GameObject* banner = GameObject::Create("NameBanner", &canvas->transform());
    banner->SetActive(false);  // wakes once its parts are in place
    Rect(banner, {.anchorMin = {0.5f, 1},
                  .anchorMax = {0.5f, 1},
                  .anchoredPosition = {0, -130},
                  .sizeDelta = {780, 180}});
    auto* plate = banner->AddComponent<UiImage>();
    plate->art = PlateArt(780, 180, palette::Sun());
    plate->raycastTarget = false;
    auto* nameBanner = banner->AddComponent<game::TappedNameController>();
    nameBanner->sceneController = scene;
    // Heights in canvas units from the banner's place: hidden above the screen, shown in place.
    nameBanner->hideY = 340;
    nameBanner->showY = 0;
    auto* player = banner->AddComponent<AnimationPlayer>();
    player->AddClip(BannerPop());
    nameBanner->textAnimation = player;

    GameObject* label = GameObject::Create("Name", &banner->transform());
    Rect(label, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -20}});
    auto* text = label->AddComponent<game::LocalText>();
    text->fontSize = 96;
    text->color = palette::Ink();
    text->raycastTarget = false;
    nameBanner->localText = text;

    GameObject* voiceGo = GameObject::Create("Voice", &banner->transform());
    auto* voice = voiceGo->AddComponent<AudioSource>();
    auto* localized = voiceGo->AddComponent<game::LocalizedAudioSource>();
    localized->myAudioSource = voice;
    nameBanner->localAudioSource = localized;
    for (const char* clip : sounds::kBannerOpen) {
        auto* open = GameObject::Create("Open", &banner->transform())->AddComponent<AudioSource>();
        open->SetClip(AudioClip::Load(clip));
        nameBanner->openSounds.emplace_back(open);
    }
    if (game::SoundController* sound = game::SoundController::Instance()) {
        sound->SetToAnimalMixerGroup(voice);
        for (auto& s : nameBanner->openSounds) sound->SetToGuiMixerGroup(s.get());
    }
    banner->SetActive(true);
}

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
