// A finished game's reward, two to three seconds long: a cheerful tune, spoken praise in the language
// in use (one of a few phrases, at random), confetti over the screen ("Confetti" objects) and the
// vehicles given doing their happy action. It adds to what the game already does at the end and
// changes none of its timings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class Animal;

class Celebration : public engine::Component {
    ENGINE_COMPONENT(Celebration)
  public:
    std::string tunePath;                  // resource path of the tune
    std::vector<std::string> praisePaths;  // localized clip names: <path>_<language>
    std::string confettiTemplate;          // a burst; each copy is named "Confetti"
    std::vector<engine::Color> confettiColors;
    int confettiCount = 7;     // bursts across the top of the screen
    float confettiDepth = 0;   // world z of the plane the confetti falls in
    float duration = 2.5f;     // seconds the confetti lives
    float praiseDelay = 0.5f;  // seconds after the tune starts

    Celebration();
    void Play(const std::vector<Animal*>& happy = {});
    int playCount() const { return count_; }

  private:
    void Confetti();
    void StopConfetti();

    std::vector<engine::Ref<engine::GameObject>> confetti_;
    int count_ = 0;
    uint32_t state_ = 0x2545f491u;  // its own draw, so the game's random sequence is untouched
};

}  // namespace game
