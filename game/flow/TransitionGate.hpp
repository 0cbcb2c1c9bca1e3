// The one place that decides whether a request to the game controller's curtain or fade plane may
// start. A toddler's fast taps ask for a second transition while the first still runs (a card while the
// curtain closes, the in-game menu's way out while the arrival's fade still runs); the curtain would
// refuse it with an error and the fade would drop the first one's callback. So:
// - a request that starts a transition (a tap, an automatic step) is dropped quietly while one runs;
// - a curtain move that follows a step of a transition is dropped quietly while the curtain carries out
//   a request with an end action (that request decides where the curtain goes);
// - a fade that follows a step waits until the fade whose callback is due has called it.
#pragma once

#include "game/flow/Curtain.hpp"
#include "game/flow/FadePlane.hpp"

namespace game {

class TransitionGate {
  public:
    enum class CurtainMove { Close, Open, CloseAndOpen };
    enum class FadeMove { In, Out, InOut };

    // A scene change, a curtain request with an end action, or a fade whose callback is still to come.
    static bool Running();

    // Start a transition: false (nothing happens) while one runs or without a curtain / fade plane.
    static bool StartCurtain(CurtainMove move, ActionEndEvent end, SceneLoadData data = {});
    static bool StartFade(FadeMove move, FadePlane::FadeCallback callback);

    // A step of a running transition. Without a curtain or a fade plane, nothing happens (a fade's
    // callback is then called at once).
    static void MoveCurtain(CurtainMove move, ActionEndEvent end = nullptr);
    static void Fade(FadeMove move, FadePlane::FadeCallback callback = nullptr);

  private:
    static void Issue(Curtain& curtain, CurtainMove move, ActionEndEvent end, SceneLoadData data);
};

}  // namespace game
