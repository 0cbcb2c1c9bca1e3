/*
 * Puts together the jigsaw screen from two halves: a world with its own camera, touch controller
 * and bubbles, and a layer of buttons over it. The CardsPuzzle on the world joins them: the
 * buttons call its methods, and it is given the templates, the button motion and the particle
 * systems to work with. Objects are partly tied by name, so the button and bubble names used here
 * have to agree with the clips and the lookup.
 */
#include "content/jigsaw/JigsawScreen.hpp"

#include "content/art/ArtKit.hpp"
#include "content/common/Build.hpp"
#include "content/jigsaw/JigsawTemplates.hpp"
#include "content/jigsaw/PuzzleArt.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_effect.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/jigsaw/CardsPuzzle.hpp"
#include "game/jigsaw/JigsawView.hpp"
#include "game/scenery/MyParticleSystem.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

namespace {

// Each pair is a time in seconds and the value at that time.
AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve c;
    for (auto [t, v] : keys) c.AddKey(t, v);
    return c;
}

void PlayClick() {
    if (game::SoundController* s = game::SoundController::Instance()) s->PlayClick();
}

AnimationPlayer* ButtonMotion(GameObject& buttons) {
    auto* anim = buttons.AddComponent<AnimationPlayer>();
    // The buttons pop in with a little overshoot and duck away quickly.
    auto show = std::make_shared<AnimationClip>("ShowUp", 0.45f);
    // The empty path means the object holding the player, so all buttons scale together as one
    // group.
    for (ClipProperty p : {ClipProperty::ScaleX, ClipProperty::ScaleY})
        show->Add("", p, Keys({{0, 0}, {0.3f, 1.08f}, {0.45f, 1}}));
    auto hide = std::make_shared<AnimationClip>("HideUp", 0.25f);
    for (ClipProperty p : {ClipProperty::ScaleX, ClipProperty::ScaleY})
        hide->Add("", p, Keys({{0, 1}, {0.25f, 0}}));
    // Shrunk to nothing they would still sit in the middle of the screen: hidden arrows are switched off
    // (the play button is the level's to show and hide).
    for (const char* arrow : {"PrevButton", "NextButton"}) {
        // On from the first moment, so arrows switched off by an earlier HideUp are back before
        // they grow.
        show->Add(arrow, ClipProperty::Active, Keys({{0, 1}, {0.45f, 1}}));
        // The key at 0.24 holds the arrows on until the shrinking is nearly done; without it the
        // value would slope down from the start.
        hide->Add(arrow, ClipProperty::Active, Keys({{0, 1}, {0.24f, 1}, {0.25f, 0}}));
    }
    anim->AddClip(show);
    anim->AddClip(hide);
    return anim;
}

game::MyParticleSystem* Bubbles(Transform* world) {
    GameObject* go = GameObject::Create("Bubbles", world);
    go->transform().SetLocalPosition({0, -7.5f, 0});
    // A separate object beside the stream of bubbles. Only the stream is returned, so the caller
    // finds this one by its name.
    GameObject* popGo = GameObject::Create("BubblePop", world);
    auto* pop = popGo->AddComponent<ParticleEffect>();
    pop->art = JigsawDropletArt();
    pop->burstCount = 12;
    pop->lifetime = {0.3f, 0.6f};
    pop->speed = {6, 14};
    pop->size = {0.6f, 1.2f};
    pop->gravity = {0, -20};
    pop->endColor = {1, 1, 1, 0};
    pop->sortingOrder = 21;
    auto* system = go->AddComponent<game::MyParticleSystem>();
    system->particleTemplate = kJigsawBubbleTemplate;
    system->spawnPeriod = 0.5f;
    system->maxParticle = 70;
    system->startColor = artkit::Hex("#ffffff");
    system->endColor = artkit::Hex("#ffd6f5");
    system->startXVelocityRange = {-0.12f, 0.12f};
    system->startYVelocityRange = {0.14f, 0.26f};
    system->startYAccelerationRange = {0.002f, 0.006f};
    system->startLifeRange = {7, 10};
    system->startEndScale = {0.2f, 1};
    system->velRndSpeedUp = {0.05f, 0.02f};
    system->envDensity = 1;
    return system;
}

}  // namespace

void BuildJigsawScreen(GameObject* screen) {
    Transform* t = &screen->transform();

    GameObject* world = GameObject::Create("JigsawWorld", t);
    world->AddComponent<game::JigsawView>()->layer = kJigsawLayer;
    GameObject* camGo = GameObject::Create("JigsawCamera", &world->transform());
    camGo->transform().SetLocalPosition({0, 0, kJigsawCameraZ});
    auto* cam = camGo->AddComponent<Camera>();
    // Clears nothing, so the card is drawn over the picture that is already there.
    cam->clear = CameraClear::Nothing;
    cam->depth = 5;
    cam->farClip = 200;
    cam->drawRoot = world;
    // A mask has one bit for each layer: layer 8 gives 256. Together with drawRoot it limits this
    // camera to the jigsaw's world.
    cam->cullingMask = 1u << kJigsawLayer;
    auto* touch = world->AddComponent<game::TouchLocalController>();
    // Taps must be measured through this camera, since it stands elsewhere than the main one.
    touch->myCamera = cam;
    touch->isMenuTapAllowed = false;

    GameObject* buttons = GameObject::Create("JigsawButtons", t);
    FillParent(buttons);
    auto* level = world->AddComponent<game::CardsPuzzle>();
    // A handle that can be tested, so a button pressed after the puzzle is gone still clicks but
    // calls nothing.
    Ref<game::CardsPuzzle> h(level);
    // Makes a button's action from a method of the puzzle, with the click always sounding first.
    auto call = [h](void (game::CardsPuzzle::*fn)()) {
        return [h, fn] {
            PlayClick();
            if (h) (h.get()->*fn)();
        };
    };
    // Anchored to the side of the screen, like its partner, so the arrows keep their distance from
    // the edges at any width.
    Button("PrevButton", &buttons->transform(), JigsawArrowArt(-1),
           {.anchor = {0, 0.5f}, .position = {170, 40}, .size = {250, 250}},
           call(&game::CardsPuzzle::PrevPuzzle));
    Button("NextButton", &buttons->transform(), JigsawArrowArt(1),
           {.anchor = {1, 0.5f}, .position = {-170, 40}, .size = {250, 250}},
           call(&game::CardsPuzzle::NextPuzzle));
    UiButton* play = Button("StartButton", &buttons->transform(), JigsawPlayArt(),
                            {.anchor = {0.5f, 0}, .position = {0, 170}, .size = {280, 280}},
                            call(&game::CardsPuzzle::StartLevel));

    level->cardTemplate = kJigsawCardTemplate;
    level->touchLocalController = touch;
    level->basicCardPuzzleMat = std::make_shared<Material>("CardWaiting");
    level->uncoverEffectTemplate = kUncoverBurstTemplate;
    level->guiMenu = ButtonMotion(*buttons);
    level->puzzlePlayBtn = &play->gameObject();
    level->sceneId = 0;
    level->emmitRateRange = {0.15f, 0.6f};
    game::MyParticleSystem* bubbles = Bubbles(&world->transform());
    level->myParticleSystem = bubbles;
    // Needs Bubbles to have run, as that creates the object; the result of Find is used without a
    // test, so the name must match.
    level->blowParticles = world->transform().Find("BubblePop")->gameObject().GetComponent<ParticleEffect>();
}

}  // namespace content
