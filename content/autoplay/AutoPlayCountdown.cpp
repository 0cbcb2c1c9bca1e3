/*
 * Builds the number that counts down before the game plays by itself: a canvas object carrying an
 * Animator and game::IdlePlay, with a large orange text as its child. The scale clips find that
 * text by the path "Number", so its object must keep this name. IdlePlay receives the text and the
 * animator, and the GUI controller receives the whole object.
 */
#include "content/autoplay/AutoPlayCountdown.hpp"

#include "content/common/Build.hpp"
#include "content/common/Clips.hpp"
#include "engine/anim/animator.hpp"
#include "game/autoplay/IdlePlay.hpp"
#include "game/flow/GUIController.hpp"

namespace content {

using namespace engine;

namespace {

// The number pops in with a small overshoot and then breathes; it shrinks away when hidden.
std::shared_ptr<AnimatorController> CountdownLook() {
    auto shown = ScaleClip("Shown", WrapMode::Loop, {{0, 1}, {0.5f, 1.08f}, {1, 1}}, "Number");
    // Ends at scale 1 after 0.3 s, the value Shown starts and ends its loop on, so neither the
    // handover nor a repeat makes the number jump.
    auto showing = ScaleClip("Showing", WrapMode::Once, {{0, 0}, {0.2f, 1.15f}, {0.3f, 1}}, "Number");
    auto hidden = ScaleClip("Hidden", WrapMode::Once, {{0, 1}, {0.25f, 0}}, "Number");

    auto look = std::make_shared<AnimatorController>();
    look->AddState("Hidden", hidden).AddState("PopIn", showing).AddState("Shown", shown, true);
    look->AddTransition("", "PopIn", "Showing");
    look->AddTransition("PopIn", "Shown", "");
    look->AddTransition("", "Hidden", "Hiding");
    return look;
}

}  // namespace

void BuildAutoPlay(GameObject& gui) {
    GameObject* root = GameObject::Create("AutoPlay", &gui.transform());
    // Above the menus and the play scenes, below the curtain and the fades.
    AddCanvas(*root, 40);
    auto* animator = root->AddComponent<Animator>();
    animator->controller = CountdownLook();

    UiText* number = Text("Number", &root->transform(), "5", 300, Color::FromHex("#ff7b00"));
    Place(&number->gameObject(), {.size = {420, 360}});
    number->wrap = false;
    // Starts inactive, so the placeholder "5" is not drawn until the object is activated.
    number->gameObject().SetActive(false);

    auto* idle = root->AddComponent<game::IdlePlay>();
    idle->timerText = number;
    idle->myAnimator = animator;
    if (auto* controller = gui.GetComponent<game::GUIController>()) controller->autoPlay = root;
}

}  // namespace content
