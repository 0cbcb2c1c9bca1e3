/*
 * Switches between the four screens of the menu scene and keeps menuShow in step with the one
 * shown. The Show methods do the switch itself through ShowOnly, while the GoTo methods add the
 * fade, the curtain or a gate pop-up around it. Fade and curtain are optional: without them the
 * screen still changes, just without the effect. The steps also work without the other
 * controllers, skipping what those would do.
 */
#include "game/menu/MainMenuHelper.hpp"

#include "game/flow/AbstractMenu.hpp"
#include "game/flow/Curtain.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/flow/TapController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

namespace {
// Gives null when either the controller or its fade plane is missing, which callers take as the
// cue to switch directly.
FadePlane* ControllerFade() {
    GameController* gc = GameController::Instance();
    return gc ? gc->fadePlane.get() : nullptr;
}
Curtain* ControllerCurtain() {
    GameController* gc = GameController::Instance();
    return gc ? gc->curtain.get() : nullptr;
}
}  // namespace

// Activates the given screen and deactivates the others, skipping unset ones. Passing null, as
// happens when the wanted screen is unset, hides them all.
void MainMenuHelper::ShowOnly(engine::GameObject* screen) {
    for (engine::GameObject* s :
         {mainMenuObject.get(), cardMenuObject.get(), findSameMenuObject.get(), puzzleLevel.get()})
        if (s) s->SetActive(s == screen);
}

void MainMenuHelper::ShowMain() {
    menuShow = MENUTYPE::MAIN;
    // The main screen has no overlay, unlike the other three, which bring up the MAIN one.
    AbstractMenu::HideAll();
    ShowOnly(mainMenuObject.get());
}

void MainMenuHelper::GoToCards() {
    if (FadePlane* f = ControllerFade())
        f->FadeInOut([self = engine::Ref<MainMenuHelper>(this)] {
            if (self) self->ShowCard();
        });
    else
        ShowCard();
}

void MainMenuHelper::GoToCardsInstrantly() {
    // Here the screen changes first, so the fade needs no callback: it jumps straight to its
    // faded-in state and then fades out.
    ShowCard();
    if (FadePlane* f = ControllerFade()) {
        f->FadeInInstantly();
        f->FadeOut();
    }
}

void MainMenuHelper::ShowCard() {
    menuShow = MENUTYPE::CARDS;
    if (PlayerInfo* p = PlayerInfo::Instance()) p->GACardsMenuOpened();
    if (GUIController* gui = GUIController::Instance()) gui->ShowMenu(MenuListID::MAIN, true);
    ShowOnly(cardMenuObject.get());
}

// Puts the screen in place before the curtain goes up, so the old one is not revealed.
void MainMenuHelper::GoToPuzzleFindSame() {
    ShowFindSame();
    if (Curtain* c = ControllerCurtain()) c->HideUp(nullptr);
}

void MainMenuHelper::ShowFindSame(SceneLoadData) {
    menuShow = MENUTYPE::PUZZLE;
    if (PlayerInfo* p = PlayerInfo::Instance()) p->GMiniGameClick(MiniGameClick::MATCH2);
    if (GUIController* gui = GUIController::Instance()) gui->ShowMenu(MenuListID::MAIN, true);
    ShowOnly(findSameMenuObject.get());
}

void MainMenuHelper::GoToBuildPuzzleLevel() {
    ShowPuzzleLevel();
    if (Curtain* c = ControllerCurtain()) c->HideUp(nullptr);
}

void MainMenuHelper::ShowPuzzleLevel(SceneLoadData) {
    // The same value as for ShowFindSame, so menuShow alone cannot tell the two games apart.
    menuShow = MENUTYPE::PUZZLE;
    if (PlayerInfo* p = PlayerInfo::Instance()) p->GMiniGameClick(MiniGameClick::PUZZLE);
    if (GUIController* gui = GUIController::Instance()) gui->ShowMenu(MenuListID::MAIN, true);
    ShowOnly(puzzleLevel.get());
}

void MainMenuHelper::GoToMain() {
    // Done before any early return, so taps work again whichever way the method ends.
    if (TapController* tap = TapController::Instance()) tap->SetTapEnable(true);
    // Already on the main screen, going back means leaving the app: the gate pop-up comes first,
    // and its OK button leads to the quit pop-up.
    if (mainMenuObject && mainMenuObject->activeSelf()) {
        PopUpController* popups = PopUpController::Instance();
        if (!popups) return;
        if (PopUp* gate = popups->ShowPopUp(kGatePopUp, true))
            gate->okBtnCallback = [] {
                if (PopUpController* p = PopUpController::Instance()) p->ShowAppQuitPopUp();
            };
        return;
    }
    if (FadePlane* f = ControllerFade())
        f->FadeInOut([self = engine::Ref<MainMenuHelper>(this)] {
            if (self) self->ShowMain();
        });
    else
        ShowMain();
}

// The options open only from the gate's OK button. Its callback holds a Ref because the pop-up may
// outlast this helper.
void MainMenuHelper::GoToOptions() {
    PopUpController* popups = PopUpController::Instance();
    if (!popups) return;
    engine::Ref<MainMenuHelper> self(this);
    if (PopUp* gate = popups->ShowPopUp(kGatePopUp, true))
        gate->okBtnCallback = [self] {
            if (self) self->ShowOptionMenu();
        };
}

void MainMenuHelper::ShowOptionMenu() {
    if (PopUpController* popups = PopUpController::Instance()) popups->ShowPopUp(kOptionsPopUp, true);
}

void MainMenuHelper::OnClickSoundPlay() {
    if (SoundController* s = SoundController::Instance()) s->PlayClick();
}

}  // namespace game
