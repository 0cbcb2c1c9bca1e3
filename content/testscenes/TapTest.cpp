/*
 * Sets up a car that can be tapped, along with the services and the dispatch a tap passes through.
 * BuildTapTest first makes the camera, then brings up the localization, tap and sound services,
 * and after that the controller, the car and the label. The car is split in two: the child Body
 * has the picture and the collider, while the root has the voice and the TapTestCar component that
 * uses it. The log line comes last, when all objects are in place.
 */
#include "content/testscenes/TapTest.hpp"

#include <cmath>
#include <string>

#include "engine/art/art_drawer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_drawer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/flow/MainCamera.hpp"
#include "game/flow/TapController.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/hideseek/SceneController.hpp"
#include "game/localization/LocalTextWrap.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/sound/SoundController.hpp"
#include "game/testscenes/TapTestCar.hpp"

namespace content {

using namespace engine;

namespace {

constexpr const char* kTapClip = "Sounds/FX/tap";
constexpr const char* kClickClip = "Sounds/FX/click";
constexpr const char* kReactionClip = "Sounds/Car/Action_Jump/Action_Jump01";

std::shared_ptr<Art> CarArt() {
    auto a = std::make_shared<Art>();
    Color body = Color::FromHex("#ff5a5f"), dark = Color::FromHex("#b8323a");
    a->Add(ArtShape::RoundedRect(-150, -20, 300, 90, 40).Fill(body).Stroke(dark, 8));
    // The cabin starts at y = 55 and the lower body ends at 70, so the two overlap by 15 and leave
    // no gap between them.
    a->Add(ArtShape::RoundedRect(-85, 55, 160, 80, 36).Fill(body).Stroke(dark, 8));
    a->Add(ArtShape::RoundedRect(-62, 70, 52, 48, 14).Fill(Color::FromHex("#c8efff")));
    a->Add(ArtShape::RoundedRect(4, 70, 52, 48, 14).Fill(Color::FromHex("#c8efff")));
    a->Add(ArtShape::Circle({132, 30}, 14).Fill(Color::FromHex("#fff27a")));
    // Each wheel adds its dark tyre before the smaller, light hub; the other way round the tyre
    // would cover the hub.
    for (float x : {-88.0f, 88.0f}) {
        a->Add(ArtShape::Circle({x, -22}, 40).Fill(Color::FromHex("#3a3f47")));
        a->Add(ArtShape::Circle({x, -22}, 17).Fill(Color::FromHex("#dfe6ee")));
    }
    return a;
}

void BuildTapTest(Scene&) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetLocalPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->backgroundColor = Color::FromHex("#8fd8ff");
    camGo->AddComponent<game::MainCamera>();

    // The services the scene uses; the clips are the data folder's own tap and click.
    game::LocalizationController::Instance();
    // The tracker obeys the tap service's master switch.
    game::TapController::Instance();
    // Clips the service already has are kept; the scene loads its own just for the empty slots. A
    // null service skips the block, and the scene is still built.
    if (game::SoundController* sound = game::SoundController::Instance()) {
        if (!sound->tapSound) sound->tapSound = AudioClip::Load(kTapClip);
        if (!sound->clickSound) sound->clickSound = AudioClip::Load(kClickClip);
    }

    GameObject* hill = GameObject::Create("Hill");
    hill->transform().SetLocalPosition({0, -5.2f, 0.5f});
    auto hillArt = std::make_shared<Art>();
    hillArt->Add(ArtShape::Ellipse({0, 0}, 1400, 320).Fill(Color::FromHex("#5fd068")));
    hill->AddComponent<ArtDrawer>()->art = hillArt;

    GameObject* controller = GameObject::Create("SceneController");
    controller->AddComponent<game::TouchLocalController>();
    auto* sc = controller->AddComponent<game::SceneController>();
    // The music is given as paths, unlike the tap and click sounds, which are loaded clips.
    sc->music1 = "Sounds/Music/In-game1";
    sc->music2 = "Sounds/Music/In-game2";

    GameObject* carRoot = GameObject::Create("Car");
    carRoot->transform().SetLocalPosition({0, -1.2f, 0});
    GameObject* body = GameObject::Create("Body", &carRoot->transform());
    body->AddComponent<ArtDrawer>()->art = CarArt();
    body->GetComponent<ArtDrawer>()->sortingOrder = 2;
    auto* box = body->AddComponent<BoxCollider2D>();
    box->size = {3.4f, 2.2f};
    // The car stands at y = -1.2, so with this offset the box is centred at -0.7 and spans -1.8 to
    // 0.4, which includes y = 0. Without it the span would be -2.3 to -0.1 and a tap at the centre
    // would miss.
    box->offset = {0, 0.5f};  // covers the screen's centre
    auto* voice = carRoot->AddComponent<AudioSource>();
    voice->SetClip(AudioClip::Load(kReactionClip));
    if (game::SoundController* sound = game::SoundController::Instance()) sound->SetToAnimalMixerGroup(voice);
    // The component belongs on the root next to the voice, not on Body, because of the one-level
    // lookup described below.
    auto* car = carRoot->AddComponent<game::TapTestCar>();
    car->voice = voice;
    // The tap lands on Body; its parent Car carries the reaction (the dispatch looks one level up).

    GameObject* label = GameObject::Create("Label");
    label->transform().SetLocalPosition({0, 1.7f, 0});
    auto* text = label->AddComponent<TextDrawer>();
    // A key of the text tables, a name followed by "_name", and not the words to be shown;
    // LocalTextWrap on the same object is there for the translation.
    text->text = "Car_name";
    text->color = Color::FromHex("#1d4e89");
    text->lineHeight = 0.9f;
    label->AddComponent<game::LocalTextWrap>();

    Log::Info("TapTest: ready");
}

}  // namespace

void RegisterTapTestScene() {
    SceneManager::Register("TapTest", BuildTapTest);
}

}  // namespace content
