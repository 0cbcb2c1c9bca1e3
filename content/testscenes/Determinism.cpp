/*
 * Builds a small fixed scene out of engine parts and registers the builder with SceneManager by
 * name. The builder makes the camera, then the wheel, the falling body, the dice and the label.
 * The dice come after the body because they are handed a pointer to it. The start state holds no
 * random or clock-based value, so it is the same for each build.
 */
#include "content/testscenes/Determinism.hpp"

#include <cmath>
#include <vector>

#include "engine/art/art_drawer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_drawer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/testscenes/DeterminismDice.hpp"
#include "game/testscenes/DeterminismWheel.hpp"

namespace content {

using namespace engine;

namespace {

std::shared_ptr<Art> WheelArt() {
    auto a = std::make_shared<Art>();
    a->Add(ArtShape::Circle({0, 0}, 100).Fill(Color::FromHex("#3a3f47")));
    a->Add(ArtShape::RoundedRect(-90, -12, 180, 24, 8).Fill(Color::FromHex("#ffd23f")));
    // The dot sits off centre because the bar looks the same after half a turn; the dot tells 0
    // from 180 degrees.
    a->Add(ArtShape::Circle({60, 0}, 16).Fill(Color::FromHex("#ff5a5f")));
    return a;
}

void BuildDeterminism(Scene&) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetLocalPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->backgroundColor = Color::FromHex("#8fd8ff");

    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform().SetLocalPosition({-2, 0, 0});
    wheel->AddComponent<ArtDrawer>()->art = WheelArt();
    wheel->AddComponent<game::DeterminismWheel>();

    GameObject* body = GameObject::Create("FallingBody");
    body->transform().SetLocalPosition({2, 3, 0});
    auto bodyArt = std::make_shared<Art>();
    bodyArt->Add(ArtShape::RoundedRect(-40, -40, 80, 80, 12).Fill(Color::FromHex("#5fd068")));
    body->AddComponent<ArtDrawer>()->art = bodyArt;
    auto* rb = body->AddComponent<RigidBody>();
    rb->planar = true;
    rb->gravityScale = 0.2f;

    GameObject* dice = GameObject::Create("Dice");
    auto* d = dice->AddComponent<game::DeterminismDice>();
    d->body = body;
    std::vector<float> tone(2205);
    // One cycle takes 2 * pi / 0.0627, about 100 samples, so 2205 samples hold almost exactly 22
    // cycles and the tone ends close to zero, without a click.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(static_cast<float>(i) * 0.0627f);
    dice->AddComponent<AudioSource>()->SetClip(AudioClip::Create("beep", tone, 1));

    GameObject* label = GameObject::Create("Label");
    label->transform().SetLocalPosition({0, 2.5f, 0});
    auto* text = label->AddComponent<TextDrawer>();
    text->text = "Vroom 1234";
    text->color = Color::FromHex("#1d4e89");
    text->lineHeight = 0.8f;
}

}  // namespace

void RegisterDeterminismScene() {
    SceneManager::Register("Determinism", BuildDeterminism);
}

}  // namespace content
