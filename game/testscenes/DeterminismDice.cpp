#include "game/testscenes/DeterminismDice.hpp"

#include <cstdio>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::Log;

namespace {

std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

}  // namespace

DeterminismDice::DeterminismDice() {
    RegisterMethod("Roll", [this] { Roll(); });
}

void DeterminismDice::OnFirstFrame() {
    InvokeEvery("Roll", 0.25, 0.25);
    StartRoutine(Later());
}

void DeterminismDice::OnFrame() {
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase != engine::TouchPhase::Began) continue;
        Log::Info("Determinism: finger " + std::to_string(t.fingerId) + " at " + Fixed(t.position.x) + " " +
                  Fixed(t.position.y));
        if (engine::AudioSource* beep = gameObject().GetComponent<engine::AudioSource>()) beep->Play();
    }
}

void DeterminismDice::Roll() {
    std::string fall = body ? Fixed(body->transform().position().y) : "-";
    // One draw per statement, so every compiler draws in the same order (the operands of one + chain
    // are unsequenced); the fraction first, as the stored golden run has it.
    const float fraction = engine::Random::Range(0.0f, 1.0f);
    const int number = engine::Random::Range(0, 100);
    Log::Info("Determinism: roll " + std::to_string(number) + " " + Fixed(fraction) + ", the body at " +
              fall);
}

engine::Routine DeterminismDice::Later() {
    co_await engine::WaitSeconds{1.0};
    Log::Info("Determinism: a second has passed at frame " + std::to_string(engine::Time::frameCount()));
}

}  // namespace game
