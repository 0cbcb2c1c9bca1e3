/*
 * Plays by itself while nobody touches the screen: it moves from the main menu to the cards, picks
 * a level, taps in the play scene and in time leaves it. OnFrame() first runs the timed steps that
 * are due, and a touch, an open pop-up or switched-off input then clears any countdown and begins
 * a quiet period. Once that is over and the idle time has passed, ShowAutoPlay() stores the next
 * action in autoPlaCallBack and Timer() counts down to it. A set autoPlaCallBack means a countdown
 * is running, and OnFrame() starts no other meanwhile. The actions check the game's state again,
 * as it may have changed during the countdown.
 */
#include "game/autoplay/IdlePlay.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/hideseek/SceneController.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/menu/MainMenu.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/menu/MainMenuLevel.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

namespace {

double Now() {
    return engine::Time::realtime();
}

GameController* Controller() {
    return GameController::IsExist() ? GameController::Instance() : nullptr;
}

MainMenuHelper* MenuHelper() {
    GameController* gc = Controller();
    MainMenuLevel* level = MainMenuLevel::Of(gc);
    return level ? level->mainMenuHelper.get() : nullptr;
}

bool PopUpOpen() {
    return PopUpController::IsExist() && PopUpController::Instance()->Opened() > 0;
}

// A plate stands until its body is let go to fall.
bool IsStanding(engine::GameObject& plate) {
    // A plate without a body counts as not standing, so it is never offered for a tap.
    auto* body = plate.GetComponentInChildren<engine::RigidBody>(true);
    return body && body->isKinematic;
}

// The roots from a random start s up to the last, then from s - 1 down to 0, each match put at a random
// place of the list: the automatic tap picks any of them with no favourite. Into out (emptied first, its
// room kept).
template <class Match>
void Shuffled(const std::vector<engine::GameObject*>& roots, Match match,
              std::vector<engine::GameObject*>& out) {
    out.clear();
    const int count = static_cast<int>(roots.size());
    if (count == 0) return;
    const int s = engine::Random::Range(0, std::max(1, count - 1));
    auto visit = [&](int i) {
        engine::GameObject* go = roots[static_cast<size_t>(i)];
        if (!go || !match(*go)) return;
        // A place equal to the list's size is valid too and appends, hence the range one longer
        // than the list.
        const int at = engine::Random::Range(0, static_cast<int>(out.size()) + 1);
        out.insert(out.begin() + at, go);
    };
    // With count 5 and s 2 the visits go 2, 3, 4, 1, 0: each root once.
    for (int i = s; i < count; ++i) visit(i);
    for (int i = s - 1; i >= 0; --i) visit(i);
}

}  // namespace

void IdlePlay::OnCreate() {
    // Idle time counts from creation until the first Clear() restarts it.
    untapedTime = static_cast<float>(Now());
    // Room for a scene's roots, so that the first automatic taps do not grow the lists.
    roots_.reserve(kRootsReserved);
    shuffled_.reserve(kRootsReserved);
    // The world's list of scene controllers made now, not at the first automatic tap.
    engine::FindFirst<SceneController>();
    if (!myAnimator) myAnimator = gameObject().GetComponent<engine::Animator>();
}

void IdlePlay::OnFirstFrame() {
    // Without a stored setting the default 1 leaves automatic play on; only a stored 0 switches
    // the object off.
    if (engine::Prefs::GetInt(kAutoPlayKey, 1) == 0) gameObject().SetActive(false);
}

float IdlePlay::SinceUntaped() const {
    return static_cast<float>(Now()) - untapedTime;
}

// --- Own timed steps -------------------------------------------------------------------------------

void IdlePlay::Schedule(Step step, double delay, double every) {
    // Adds a call and replaces none, so a step can be pending more than once; Cancel() removes all
    // of its calls. The last value, the time of asking, is what EndTapLock() compares with the
    // countdown's start.
    pending_.push_back({step, Now() + delay, every, Now()});
}

void IdlePlay::Cancel(Step step) {
    std::erase_if(pending_, [step](const Pending& p) { return p.step == step; });
}

void IdlePlay::RunDueSteps() {
    // A step may schedule or cancel others: take one due call at a time.
    for (;;) {
        const double now = Now();
        auto due =
            std::find_if(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; });
        if (due == pending_.end()) return;
        // Copied because the entry may be erased just below, and because the step itself may
        // change pending_ and leave the iterator dangling.
        const Pending call = *due;
        if (due->every > 0) {
            // Moved on from the due time, not from now, so a long frame is caught up: due at 10
            // with a period of 1, at time 12.5 the step runs for 10, 11 and 12, and is next due at
            // 13.
            due->due += due->every;
        } else {
            pending_.erase(due);
        }
        Run(call);
        // A step may have switched this component off; whatever else is due then stays pending.
        if (!isActiveAndEnabled()) return;
    }
}

void IdlePlay::Run(const Pending& call) {
    switch (call.step) {
        case Step::Timer:
            Timer();
            break;
        case Step::ToMainMenu:
            ToMainMenu();
            break;
        case Step::TapLockingEnd:
            EndTapLock(call.scheduled);
            break;
    }
}

// --- Countdown -------------------------------------------------------------------------------------

void IdlePlay::ShowAutoPlay(AutoPlay autoPlayEnd, int delay) {
    autoPlaCallBack = std::move(autoPlayEnd);
    // Timer() is called at once below and takes one off, so the extra one makes timerTime the
    // first number shown. With a delay of 2 the number is 1 immediately, and the action runs a
    // second later at 0.
    if (delay == -1) delay = timerTime + 1;
    curentTimer = delay;
    countdownStarted_ = Now();
    // A countdown may already be running; its old ticks would otherwise take numbers off the new
    // one as well.
    Cancel(Step::Timer);
    Timer();
    Schedule(Step::Timer, 1, 1);
}

void IdlePlay::Timer() {
    if (!autoPlaCallBack) return;
    --curentTimer;
    if (curentTimer <= 0) {
        curentTimer = 0;
        // Called through a copy, so the action stays alive even if it leads to autoPlaCallBack
        // being replaced or emptied.
        AutoPlay step = autoPlaCallBack;
        MainMenuHelper* helper = MenuHelper();
        // On the puzzle menu the action is dropped, yet the countdown still ends through Clear().
        if (!(helper && helper->menuShow == MENUTYPE::PUZZLE)) step();
        Clear();
    }
    if (engine::UiText* text = timerText.get()) text->text = std::to_string(curentTimer);
}

// Ends the countdown and restarts the idle time. The quiet period's flag and the leave timer are
// left as they are; callers handle those themselves.
void IdlePlay::Clear() {
    untapedTime = static_cast<float>(Now());
    autoPlaCallBack = nullptr;
    Cancel(Step::Timer);
    if (engine::Animator* a = myAnimator.get()) {
        a->ResetTrigger("Showing");
        a->SetTrigger("Hiding");
    }
    ShowTimerText(false);
}

void IdlePlay::ShowTimerText(bool on) {
    if (engine::UiText* text = timerText.get()) text->gameObject().SetActive(on);
}

void IdlePlay::StartCountdownLook() {
    if (engine::Animator* a = myAnimator.get()) {
        a->ResetTrigger("Hiding");
        a->SetTrigger("Showing");
    }
}

// Clear() restarts the idle time here, so the wait before an automatic action begins only after
// the quiet period.
void IdlePlay::TapLockingEnd() {
    afterTapLock = false;
    Clear();
}

void IdlePlay::EndTapLock(double scheduled) {
    // The leave countdown that a touch's restarted timer began is newer than a quiet period asked for
    // before it (by the frames of the scene's load): ending that period must not cancel it, or the
    // number flashes and the scene stays.
    if (autoPlaCallBack && countdownStarted_ >= scheduled) {
        // Only the flag is lifted: the idle time is not restarted, and the countdown goes on to
        // its action. A quiet period asked for at 10 thus leaves a countdown begun at 12 alone.
        afterTapLock = false;
        return;
    }
    TapLockingEnd();
}

// --- Leaving a play scene --------------------------------------------------------------------------

void IdlePlay::ActivateTimePerScene() {
    GameController* gc = Controller();
    if (gc && gc->gameState() == GameState::GAME_PLAY) Schedule(Step::ToMainMenu, timePerScene);
}

// In a play scene this restarts the leave timer from zero; in any other state it only stops it,
// since ActivateTimePerScene() schedules nothing there.
void IdlePlay::DeActivateTimePerScene() {
    Cancel(Step::ToMainMenu);
    ActivateTimePerScene();
}

void IdlePlay::ToMainMenu() {
    Cancel(Step::ToMainMenu);
    GameController* gc = Controller();
    if (!gc || gc->gameState() != GameState::GAME_PLAY) return;
    // Takes the place of a countdown to an automatic tap, if one is running: both the stored
    // action and the ticks are replaced.
    ShowAutoPlay([this] { ShowToNextScene(); }, -1);
    ShowTimerText(true);
    StartCountdownLook();
}

void IdlePlay::ShowToNextScene() {
    if (GameController* gc = Controller()) gc->ToMainMenuCardsLvl();
}

// --- Every frame -----------------------------------------------------------------------------------

bool IdlePlay::TouchedThisFrame() const {
    // An open pop-up counts as a touch on each frame, which keeps the idle time at zero while it
    // is up.
    return engine::Input::PointerDown(0) || PopUpOpen();
}

bool IdlePlay::BusyThisFrame() const {
    if (!GUIController::IsExist()) return false;
    engine::UiEventDispatcher* dispatcher = GUIController::Instance()->eventSystem.get();
    // Switched-off input is the sign of a load or a fade. With no dispatcher to ask, the answer is
    // not busy.
    return dispatcher && !dispatcher->enabled();
}

void IdlePlay::OnFrame() {
    // Due steps come before the look at input, so a touch in this same frame still clears a
    // countdown they have just begun.
    RunDueSteps();
    if (!isActiveAndEnabled()) return;
    const bool touched = TouchedThisFrame();
    if (touched || BusyThisFrame()) {
        // A touch restarts the leave timer. A load or a fade only stops it: counted from a load, the
        // leave countdown would always end the scene before the quiet period is over, and nobody would
        // ever see an automatic tap.
        if (touched) {
            DeActivateTimePerScene();
        } else {
            Cancel(Step::ToMainMenu);
        }
        Clear();
        afterTapLock = true;
        Schedule(Step::TapLockingEnd, afterTapLockPeriod);
    }
    if (afterTapLock || autoPlaCallBack || PopUpOpen()) return;

    GameController* gc = Controller();
    if (!gc) return;
    if (gc->gameState() == GameState::GAME_MAIN_MENU) {
        MainMenuHelper* helper = MenuHelper();
        if (!helper) return;
        // No play scene is running here, so this only cancels a leave timer that was left pending.
        DeActivateTimePerScene();
        AutoPlay step;
        if (helper->menuShow == MENUTYPE::CARDS && SinceUntaped() > cardMenuTime) {
            step = [this] { ShowLevel(); };
        } else if (helper->menuShow == MENUTYPE::MAIN && SinceUntaped() > mainMenuTime) {
            step = [this] { ShowCard(); };
        } else {
            return;
        }
        ShowTimerText(true);
        ShowAutoPlay(std::move(step), -1);
    } else if (gc->gameState() == GameState::GAME_PLAY) {
        if (SinceUntaped() <= idleTime) return;
        ShowTimerText(false);
        // The number stays hidden for a tap in the scene, and the delay of 2 makes it follow one
        // second later.
        ShowAutoPlay([this] { ShowAction(); }, 2);
        // Starts the leave timer if a load or a fade had stopped it. If one is already pending
        // this does not put the leave off: the earlier call falls due first, and ToMainMenu()
        // cancels the rest.
        ActivateTimePerScene();
    } else {
        return;
    }
    StartCountdownLook();
}

// --- The automatic steps ---------------------------------------------------------------------------

void IdlePlay::ShowCard() {
    GameController* gc = Controller();
    if (!gc || gc->gameState() != GameState::GAME_MAIN_MENU) return;
    if (MainMenuHelper* helper = MenuHelper()) helper->GoToCards();
}

void IdlePlay::ShowLevel() {
    GameController* gc = Controller();
    if (!gc || gc->gameState() != GameState::GAME_MAIN_MENU || !MenuHelper()) return;
    // Nothing is chosen while another transition runs (the fade would not start).
    if (TransitionGate::Running()) return;
    PlayerInfo* player = PlayerInfo::IsExist() ? PlayerInfo::Instance() : nullptr;
    // The smaller of the two counts bounds the search; without player data it is simply the
    // controller's count.
    const int n = std::min(player ? player->TotalScenesCount() : gc->GetAnimalCount(), gc->GetAnimalCount());
    auto usable = [&](int i) {
        return (!player || player->IsSceneAwailable(i)) && i != lastLevel && i != preLastLevel;
    };
    if (n > 0) {
        // The search goes from a random level up to the end, then down from just below it: with n
        // = 5 and a = 3 it tries 3, 4, 2, 1, 0 and takes the first that is open and not one of the
        // last two chosen.
        const int a = engine::Random::Range(0, n);
        int found = -1;
        for (int i = a; i < n && found < 0; ++i)
            if (usable(i)) found = i;
        for (int i = a - 1; i >= 0 && found < 0; --i)
            if (usable(i)) found = i;
        // If no level is usable nothing new is chosen, and load() goes on with the vehicle the
        // controller already holds.
        if (found >= 0) Choose(found);
    }
    // The fade calls back later, when this component may be gone, so the callback holds a Ref and
    // tests it instead of capturing this.
    engine::Ref<IdlePlay> self(this);
    auto then = [self] {
        if (self) self->load();
    };
    if (gc->fadePlane)
        TransitionGate::StartFade(TransitionGate::FadeMove::In, then);
    else
        then();
}

void IdlePlay::Choose(int index) {
    GameController* gc = Controller();
    const CardInfo& entry = gc->puzzlesForAnimal[static_cast<size_t>(index)];
    // This is what load() reads after the fade. The index must lie within puzzlesForAnimal, and
    // the controller must exist, which ShowLevel() has checked.
    gc->lastTappedCardAnimal = entry.vehicleTemplate;
    if (Animal* animal = entry.vehicleTemplate.get()) gc->lastScene = animal->gameRelated;
    // The older choice is moved on before it is overwritten: with 4 last and 2 before it, choosing
    // 1 leaves 1 and 4 barred and opens 2 again.
    preLastLevel = lastLevel;
    lastLevel = index;
    engine::Log::Info("auto-play chose " + entry.name);
}

void IdlePlay::load() {
    GameController* gc = Controller();
    Animal* animal = gc ? gc->lastTappedCardAnimal.get() : nullptr;
    if (!animal || animal->gameRelated.empty()) {
        // The fade-in switched input off and covered the screen: give both back, as the tablet does.
        engine::Log::Warning("the chosen vehicle has no play scene; staying on the cards");
        if (GUIController* gui = GUIController::Instance()) gui->SetEventSystemActive(true);
        if (gc) TransitionGate::Fade(TransitionGate::FadeMove::Out);
        return;
    }
    if (auto* menu = dynamic_cast<MainMenu*>(AbstractMenu::GetMenu(MenuListID::MAIN))) {
        menu->level = animal->gameRelated;
        menu->StartLoadGameMenu2();
    }
}

void IdlePlay::ShowAction() {
    GameController* gc = Controller();
    // One time in three it also presses play in the main menu, provided the game menu has a next
    // scene and a last scene is known. This does not end the step: the tap below still follows.
    if (engine::Random::Range(0, 3) == 0) {
        auto* gameMenu = dynamic_cast<GameMenu*>(AbstractMenu::GetMenu(MenuListID::GAME));
        auto* menu = dynamic_cast<MainMenu*>(AbstractMenu::GetMenu(MenuListID::MAIN));
        if (gameMenu && gameMenu->isNext && gc && !gc->lastScene.empty() && menu) menu->PlayPress();
    }
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    SceneController* controller = engine::FindFirst<SceneController>();
    if (!scene || !controller) return;
    // Works on a copy of the roots, in the room reserved by OnCreate().
    roots_.assign(scene->roots.begin(), scene->roots.end());
    Shuffled(
        roots_, [](engine::GameObject& go) { return go.GetComponent<HidePlate>() && IsStanding(go); },
        shuffled_);
    // Standing plates go first; a vehicle is tapped only when no plate is left standing.
    if (!shuffled_.empty()) {
        controller->OnTap(shuffled_.front());
        return;
    }
    Shuffled(
        roots_, [](engine::GameObject& go) { return go.GetComponent<Animal>() != nullptr; }, shuffled_);
    if (!shuffled_.empty()) controller->OnTap(shuffled_.front());
}

}  // namespace game
