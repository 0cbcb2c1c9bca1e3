// The game that plays by itself. When nobody touches the screen, a countdown appears and its step runs
// when it ends: the main page opens the card tablet, the tablet starts a vehicle's play scene, a play
// scene gets an automatic tap (a standing plate first, else a vehicle) and, after a while, goes back to
// the tablet. Any activity cancels the countdown and keeps things quiet for afterTapLockPeriod seconds.
// Everything runs on the real-time clock; deactivating the object (the options' switch) stops it all.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_text.hpp"

namespace game {

using AutoPlay = std::function<void()>;

class IdlePlay : public engine::Component {
    ENGINE_COMPONENT(IdlePlay)
  public:
    static constexpr const char* kAutoPlayKey = "AUTOPLAY";

    float untapedTime = 0;
    float afterTapLockPeriod = 20;
    float mainMenuTime = 10;
    float cardMenuTime = 10;
    float idleTime = 5;
    int timePerScene = 10;
    int timerTime = 5;
    engine::Ref<engine::UiText> timerText;
    AutoPlay autoPlaCallBack;
    int curentTimer = 0;
    engine::Ref<engine::Animator> myAnimator;
    int lastLevel = -1;
    int preLastLevel = -1;
    bool afterTapLock = false;

    void ActivateTimePerScene();
    void DeActivateTimePerScene();
    void ToMainMenu();
    void ShowToNextScene();
    void ShowAutoPlay(AutoPlay autoPlayEnd, int delay);
    void Timer();
    void ShowCard();
    void ShowLevel();
    void load();
    void ShowAction();
    void Clear();
    void TapLockingEnd();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override { pending_.clear(); }

  private:
    // Timed steps of its own, on the real-time clock. Calls of one step are not merged.
    enum class Step { Timer, ToMainMenu, TapLockingEnd };
    struct Pending {
        Step step;
        double due;
        double every;      // <= 0: once
        double scheduled;  // when it was asked for
    };
    void Schedule(Step step, double delay, double every = 0);
    void Cancel(Step step);
    void RunDueSteps();
    void Run(const Pending& call);
    // The quiet period asked for at `scheduled` ends; a countdown started since then is newer than it.
    void EndTapLock(double scheduled);

    // Activity: a finger went down or a pop-up is open (touched), or the interface is switched off
    // during a fade or a load (busy).
    bool TouchedThisFrame() const;
    bool BusyThisFrame() const;
    void StartCountdownLook();
    void ShowTimerText(bool on);
    void Choose(int index);
    float SinceUntaped() const;

    std::vector<Pending> pending_;
    // ShowAction's lists, kept from call to call: the scene's roots and the ones it may tap, shuffled.
    std::vector<engine::GameObject*> roots_, shuffled_;
    static constexpr size_t kRootsReserved = 256;
    double countdownStarted_ = -1;
};

}  // namespace game
