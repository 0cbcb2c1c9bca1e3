/*
 * Builds the plate that shows a vehicle's name, and puts it to two uses. BuildBannerPlate makes
 * the bare plate with its label; BuildNameBanner hangs one at the top of a play scene and adds
 * motion, voice and opening sounds, while the gallery lays out one for each vehicle without any of
 * these. In the play scene the banner is switched off while it is wired up and switched on last,
 * so its controller wakes with everything it refers to in place.
 */
#include "content/hideseek/NameBanner.hpp"

#include "content/art/PopUpArt.hpp"
#include "content/common/Build.hpp"
#include "content/common/Clips.hpp"
#include "content/sounds/sound_paths.hpp"
#include "content/tables/Vehicles.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/hideseek/RoundedPlate.hpp"
#include "game/hideseek/TappedNameController.hpp"
#include "game/hideseek/WidthAutoSize.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/sound/LocalizedAudioSource.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

namespace {

// Taken off the plate's whole width and height, not off each side: a plate of 700 by 190 leaves
// the label 610 by 160.
constexpr float kLabelMarginX = 90, kLabelMarginY = 30;

}  // namespace

BannerPlate BuildBannerPlate(Transform* parent, const std::string& key) {
    GameObject* banner = GameObject::Create("NameBanner", parent);
    // Starts at the width for an empty name, the narrowest, until the label's text is known.
    const Vec2 size{game::WidthAutoSize::WidthFor(""), game::WidthAutoSize::kHeight};
    Rect(banner, {.sizeDelta = size});
    auto* plate = banner->AddComponent<UiImage>();
    plate->art = PlateArt(size.x, size.y, palette::Sun());
    plate->raycastTarget = false;
    // Draws the plate anew for each size instead of stretching the picture, which would pull the
    // corners out of round.
    banner->AddComponent<game::RoundedPlate>()->draw = [](Vec2 at) {
        return PlateArt(at.x, at.y, palette::Sun());
    };
    banner->AddComponent<game::WidthAutoSize>();

    // Must stay the first child; the voice and opening sounds are added behind it later.
    GameObject* label = GameObject::Create("Name", &banner->transform());
    Rect(label, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-kLabelMarginX, -kLabelMarginY}});
    auto* text = label->AddComponent<game::LocalText>();
    // Holds the table key, not the words to be shown. The qualified name picks the base class's
    // field.
    text->UiText::text = key;
    text->fontSize = 96;
    text->wrap = false;  // a name reads best on one line: the plate widens for it, the size gives the rest
    text->color = palette::Ink();
    // Neither plate nor label catches taps, so those reach the scene behind.
    text->raycastTarget = false;
    return {banner, text};
}

void BuildNameBanner(game::SceneController* scene) {
    GameObject* canvas = GameObject::Create("BannerCanvas");
    AddCanvas(*canvas, 15);
    BannerPlate plate = BuildBannerPlate(&canvas->transform(), "");
    GameObject* banner = plate.banner;
    banner->SetActive(false);  // wakes once its parts are in place
    auto* rect = banner->GetComponent<UiRect>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Measured from the middle of the top edge: 130 below it when shown, and with hideY's 340
    // added, 210 above it.
    rect->SetAnchoredPosition({0, -130});
    auto* nameBanner = banner->AddComponent<game::TappedNameController>();
    nameBanner->sceneController = scene;
    // Heights in canvas units from the banner's place: hidden above the screen, shown in place.
    nameBanner->hideY = 340;
    nameBanner->showY = 0;
    auto* player = banner->AddComponent<AnimationPlayer>();
    // A quick overshoot of its scale pops the banner in.
    player->AddClip(ScaleClip("ShowUp", WrapMode::Once, {{0, 0.8f}, {0.2f, 1.08f}, {0.35f, 1}}));
    nameBanner->textAnimation = player;
    nameBanner->localText = plate.label;

    GameObject* voiceGo = GameObject::Create("Voice", &banner->transform());
    auto* voice = voiceGo->AddComponent<AudioSource>();
    auto* localized = voiceGo->AddComponent<game::LocalizedAudioSource>();
    localized->myAudioSource = voice;
    nameBanner->localAudioSource = localized;
    // One source for each opening sound, so that each keeps its own clip.
    for (const char* clip : sounds::kBannerOpen) {
        auto* open = GameObject::Create("Open", &banner->transform())->AddComponent<AudioSource>();
        open->SetClip(AudioClip::Load(clip));
        nameBanner->openSounds.emplace_back(open);
    }
    // Comes after all the sources exist, since each is routed singly: the spoken name with the
    // vehicles' sounds, the opening sounds with the interface.
    if (game::SoundController* sound = game::SoundController::Instance()) {
        sound->SetToAnimalMixerGroup(voice);
        for (auto& s : nameBanner->openSounds) sound->SetToGuiMixerGroup(s.get());
    }
    banner->SetActive(true);
}

void RegisterBannerGallery() {
    SceneManager::Register("BannerGallery", [](Scene&) {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform().SetLocalPosition({0, 0, -10});
        camGo->AddComponent<Camera>()->backgroundColor = palette::Sky();
        // Called for its effect alone: the language is ready before the first label needs it.
        game::LocalizationController::Instance();

        // Two columns of eight at half size; the whole reference rectangle stays on every screen.
        GameObject* canvasGo = GameObject::Create("BannerGallery");
        AddCanvas(*canvasGo, 0)->SetFitInside(true);
        constexpr int kRows = 8;
        constexpr float kScale = 0.5f, kColumnX = 460, kRowPitch = 125;
        for (int i = 0; i < kVehicleCount; ++i) {
            BannerPlate plate =
                BuildBannerPlate(&canvasGo->transform(), std::string(VehicleName(i)) + "_name");
            plate.banner->name = std::string("Banner_") + VehicleName(i);
            // Fills the left column first. Number 10 gives column 1, row 2, so x is 460 and y is
            // 125 * (3.5 - 2) = 187.5. There is room for sixteen; later ones would land on the
            // right column again.
            const int column = i / kRows, row = i % kRows;
            auto* rect = plate.banner->GetComponent<UiRect>();
            rect->SetAnchoredPosition(
                {(column == 0 ? -1.0f : 1.0f) * kColumnX,
                 kRowPitch * (static_cast<float>(kRows - 1) * 0.5f - static_cast<float>(row))});
            // At half size the widest plate takes 850 of the 920 between the columns, and its
            // height of 95 fits the row pitch of 125.
            plate.banner->transform().SetLocalScale({kScale, kScale, 1});
        }
    });
}

}  // namespace content
