/*
 * Builds the two overlay menus as children of the interface service's object and registers the
 * builder that fills a player record with its back-arrow pictures. BuildGameMenu creates the
 * widgets and stores them in GameMenu's fields, so the menu drives objects that are laid out here.
 * Control returns through button callbacks: the back button calls the GameMenu it belongs to,
 * while the next button goes through GUIController to the MAIN menu.
 */
#include "content/menu/MenuOverlays.hpp"

#include "content/art/MenuArt.hpp"
#include "content/art/PopUpArt.hpp"
#include "content/common/Build.hpp"
#include "content/text/text_keys.hpp"
#include "engine/scene/resources.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/localization/LocalTextWrap.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/menu/MainMenu.hpp"
#include "game/scenery/BindCircleForImage.hpp"

namespace content {

using namespace engine;

namespace {

void BuildPlayerInfo(GameObject& root) {
    auto* player = root.AddComponent<game::PlayerInfo>();
    // Pushed in ascending order so that index s holds the picture of arrow style s.
    for (int s = 0; s < 3; ++s) player->backArrows.push_back(BackArrowSprite(s));
}

void BuildGameMenu(GameObject* go) {
    AddCanvas(*go, 30);
    auto* menu = go->AddComponent<game::GameMenu>();
    Ref<game::GameMenu> ref(menu);
    Transform* t = &go->transform();

    // The hold ring sits behind the back button and fills while the button is held.
    GameObject* holder = GameObject::Create("HoldRing", t);
    Place(holder, {.anchor = {0, 1}, .position = {120, -120}, .size = {250, 250}});
    UiImage* ringBack = Image("RingBack", &holder->transform(), HoldRingArt(), Color{1, 1, 1, 0.45f});
    // The ring is 250 wide and the button 170, so it sticks out 40 on each side; as a raycast
    // target it would take presses there.
    ringBack->raycastTarget = false;
    FillParent(&ringBack->gameObject());
    UiImage* ring = Image("Ring", &holder->transform(), HoldRingArt());
    ring->raycastTarget = false;
    FillParent(&ring->gameObject());
    auto* circle = ring->gameObject().AddComponent<game::BindCircleForImage>();
    circle->CircleImage = ring;
    circle->start = Color::FromHex("#ffd93b");
    circle->end = Color::FromHex("#34c759");
    UiText* hint = Text("HoldHint", &holder->transform(), text::kHoldToExit, 40, palette::Ink());
    Place(&hint->gameObject(), {.anchor = {1, 0.5f}, .position = {230, 0}, .size = {420, 90}});
    hint->alignment = TextAnchor::MiddleLeft;
    hint->gameObject().AddComponent<game::LocalTextWrap>();
    menu->circleIndicateHolder = holder;
    menu->bindCircleForImage = circle;

    // The click callback is null because this button works by holding: the press and the release
    // are passed on separately.
    UiButton* back = Button("Back", t, BackArrowArt(0),
                            {.anchor = {0, 1}, .position = {120, -120}, .size = {170, 170}}, nullptr);
    back->onPress.AddListener([ref] {
        if (ref) ref->PauseDown();
    });
    back->onRelease.AddListener([ref] {
        if (ref) ref->PauseUp();
    });
    menu->backBtn = back->gameObject().GetComponent<UiImage>();

    // The next-scene control rests off the right edge and slides in when the scene is done.
    UiButton* next =
        Button("Next", t, NextButtonArt(),
               {.anchor = {1, 0.5f}, .position = {game::GameMenu::kNextRestX, 0}, .size = {210, 210}}, [] {
                   // Looked up at press time; without a controller, or if MAIN is not a MainMenu,
                   // the press does nothing.
                   if (game::GUIController* gui = game::GUIController::Instance())
                       if (auto* main = dynamic_cast<game::MainMenu*>(gui->GetMenu(game::MenuListID::MAIN)))
                           main->PlayPress();
               });
    UiRect* r = next->gameObject().GetComponent<UiRect>();
    // Moves the reference point to the button's right edge: at x = 0 it touches the screen edge,
    // at x = 210 the whole button is outside.
    r->SetPivot({1, 0.5f});
    menu->nextRun = r;
}

}  // namespace

void RegisterMenuTemplates() {
    Resources::RegisterTemplate(kPlayerInfoTemplate, BuildPlayerInfo);
}

void BuildMenuOverlays(GameObject& gui) {
    // The main-menu overlay carries nothing of its own: the screens of the main-menu level draw the
    // buttons. It is the registry's MAIN entry and starts play scenes.
    GameObject* main = GameObject::Create("MainMenu", &gui.transform());
    AddCanvas(*main, 12);
    main->AddComponent<game::MainMenu>();
    BuildGameMenu(GameObject::Create("GameMenu", &gui.transform()));
}

}  // namespace content
