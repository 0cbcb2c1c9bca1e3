/*
 * Leads the player from a play scene back to the menu. A press on the back button calls OnMenu at
 * once or, with the pause lock on, starts a hold that OnFrame times before calling it. OnMenu goes
 * through the curtain to exitEnd, which either switches screens inside the menu scene or loads
 * that scene and continues with LoadMainMenu and LoadMainMenuEnd. The callbacks hold a Ref to the
 * overlay and do nothing once it is gone.
 */
#include "game/menu/GameMenu.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/menu/MainMenu.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/menu/MainMenuLevel.hpp"
#include "game/sound/SoundController.hpp"
#include "game/sound/SoundDebugEnabler.hpp"

namespace game {

void GameMenu::ShowIndicator(bool on) {
    if (engine::GameObject* h = circleIndicateHolder.get()) h->SetActive(on);
}

void GameMenu::Show() {
    AbstractMenu::Show();
    // Makes the overlay usable again after an earlier leave; while the flag is set, OnMenu starts
    // no second one.
    leaving_ = false;
    ShowIndicator(false);
    ApplyBackArrow(backBtn.get());
}

void GameMenu::PauseDown(const BaseEventData&) {
    if (SoundController* s = SoundController::Instance()) s->PlayClick();
    PlayerInfo* p = PlayerInfo::Instance();
    // Without a PlayerInfo the button acts as unlocked and leaves at once.
    if (!p || !p->isPauseLocked) {
        OnMenu();
        return;
    }
    pauseTime = 0;
    isPauseDownPress = true;
    ShowIndicator(true);
    if (BindCircleForImage* c = bindCircleForImage.get()) c->ClearPause();
}

void GameMenu::PauseUp(const BaseEventData&) {
    isPauseDownPress = false;
    ShowIndicator(false);
    if (BindCircleForImage* c = bindCircleForImage.get()) {
        c->value = 0;
        c->ClearPause();
    }
}

void GameMenu::OnMenu() {
    // Ends the hold before anything else; otherwise OnFrame would call OnMenu again on the next
    // frame.
    isPauseDownPress = false;
    pauseTime = 0;
    if (BindCircleForImage* c = bindCircleForImage.get()) c->value = 0;
    if (!leaving_) {
        GameController* gc = GameController::Instance();
        engine::Ref<GameMenu> self(this);
        if (gc && gc->curtain) {
            // Dropped while the arrival's transition still runs: the child taps again.
            leaving_ =
                TransitionGate::StartCurtain(TransitionGate::CurtainMove::Close, [self](SceneLoadData sld) {
                    if (self) self->exitEnd(std::move(sld));
                });
        } else if (gc) {
            leaving_ = true;
            exitEnd(SceneLoadData());
        }
    }
    ShowIndicator(false);
    if (BindCircleForImage* c = bindCircleForImage.get()) c->ClearPause();
}

// Reached from the curtain's callback, or directly from OnMenu when there is no curtain. The load
// data passed in is not used.
void GameMenu::exitEnd(SceneLoadData) {
    GameController* gc = GameController::Instance();
    if (!gc) return;
    if (MainMenuLevel* level = MainMenuLevel::Of(gc)) {
        leaving_ = false;  // stays within the main-menu scene: the overlay may be used again
        if (MainMenuHelper* h = level->mainMenuHelper.get()) h->GoToMain();
        return;
    }
    engine::Ref<GameMenu> self(this);
    gc->StartLoadlevelWithCurtain(SceneLoadData(GameController::kMainMenuScene, [self] {
        if (self) self->LoadMainMenu();
    }));
}

void GameMenu::LoadMainMenu() {
    engine::Ref<GameMenu> self(this);
    TransitionGate::Fade(TransitionGate::FadeMove::InOut, [self] {
        if (self) self->LoadMainMenuEnd();
    });
}

// Last step of the way back, run from the fade's callback; the curtain move is requested before
// the card level is brought up.
void GameMenu::LoadMainMenuEnd() {
    GameController* gc = GameController::Instance();
    if (!gc) return;
    TransitionGate::MoveCurtain(TransitionGate::CurtainMove::Close);
    gc->ToMainMenuCardsLvl();
}

// The next-scene control covers a fixed share of its remaining distance each frame. Sliding in
// from 360 towards -25 with factor 0.2, it goes to 283, then 221.4, and so on. An offer lapses as
// soon as play stops; with no last scene it stays set, but the control moves to its rest position.
void GameMenu::OnFrame() {
    if (engine::UiRect* next = nextRun.get()) {
        float target = kNextRestX, factor = kNextRestFactor;
        if (isNext) {
            GameController* gc = GameController::Instance();
            if (!gc || gc->gameState() != GameState::GAME_PLAY)
                isNext = false;
            else if (!gc->lastScene.empty()) {
                target = kNextShownX;
                factor = kNextShownFactor;
            }
        }
        const engine::Vec2 at = next->anchoredPosition();
        next->SetAnchoredPosition({at.x + (target - at.x) * factor, at.y});
    } else if (isNext) {
        GameController* gc = GameController::Instance();
        if (!gc || gc->gameState() != GameState::GAME_PLAY) isNext = false;
    }
    if (isPauseDownPress) {
        pauseTime += static_cast<float>(engine::Time::deltaTime());
        // The ring gets the held share of the time: 0.75 of 1.5 seconds gives 0.5.
        if (BindCircleForImage* c = bindCircleForImage.get()) c->value = pauseTime / pauseWaitDuration;
        // Frame times summed in float fall a hair short of the exact hold time.
        if (pauseTime >= pauseWaitDuration - 1e-4f) OnMenu();
    }
}

void GameMenu::Reload() {
    StartRoutine(ReloadRoutine());
}

// Reloads the sound XML first and the sounds 0.1 seconds later, keeping the debug buttons disabled
// until a further second has passed. SoundController is looked up again after the wait, as it may
// have changed meanwhile.
engine::Routine GameMenu::ReloadRoutine() {
    std::vector<engine::Ref<engine::UiButton>> buttons;
    for (SoundDebugEnabler* d : gameObject().GetComponentsInChildren<SoundDebugEnabler>())
        if (engine::UiButton* b = d->gameObject().GetComponent<engine::UiButton>()) {
            b->SetInteractable(false);
            // Held as Refs because a button can be destroyed during the waits; those are skipped
            // when enabling again.
            buttons.emplace_back(b);
        }
    if (SoundController* s = SoundController::Instance()) s->ReloadXML();
    co_await engine::WaitSeconds{0.1};
    if (SoundController* s = SoundController::Instance()) s->ReloadAllSoundsFromDisk();
    co_await engine::WaitSeconds{1.0};
    for (auto& b : buttons)
        if (b) b->SetInteractable(true);
}

}  // namespace game
