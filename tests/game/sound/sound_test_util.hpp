// Small helpers of the sound tests: an engine with a captured event log and the loopback audio, a
// fresh sound service, and generated clips registered by resource path.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/resources.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/sound/SoundController.hpp"

namespace sound_test {

// A clip of `seconds` of a quiet constant level, registered under `path` when given.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& path, double seconds = 1.0) {
    std::vector<float> s(static_cast<size_t>(seconds * engine::kMixRate), 0.1f);
    // Without a slash rfind returns npos, and adding 1 wraps it to 0, so the whole path becomes
    // the name. "Sounds/FX/click" gives "click".
    std::string name = path.substr(path.rfind('/') + 1);
    auto c = engine::AudioClip::Create(name, s, 1);
    if (!path.empty()) engine::Resources::Register<engine::AudioClip>(path, c);
    return c;
}

class SoundFixture : public ::testing::Test {
  protected:
    explicit SoundFixture(engine::EngineConfig config = {}) {
        // The statics are reset before the new engine exists, so no controller from an earlier
        // test is carried into it. Capture also starts first, so that events logged during
        // start-up are kept.
        game::SoundController::ResetStaticsForTests();
        game::LocalizationController::ResetStaticsForTests();
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().ClearCaptured();
        engine::EventLog::Get().SetCapture(true);
        engine_ = std::make_unique<engine::Engine>(config);
        engine::AudioSystem::Attach(*engine_, engine::AudioBackendKind::Null);
    }
    ~SoundFixture() override {
        // The engine goes first, while capture and quiet logging are still on and the registered
        // resources still exist for whatever its teardown touches.
        engine_.reset();
        engine::EventLog::Get().SetCapture(false);
        engine::Log::SetQuiet(false);
        engine::Resources::Reset(true);
    }
    void Frames(int n) {
        // The step is fixed, so 60 frames are one second of game time whatever the machine's
        // speed.
        for (int i = 0; i < n; ++i) engine_->Step(1.0 / 60);
    }
    // The service is fetched on each call and not in the constructor, which lets a test fill the
    // store before the service starts.
    game::SoundController* Sound() { return game::SoundController::Instance(); }
    std::vector<engine::Json> Events(const std::string& ev, const std::string& level = "") const {
        std::vector<engine::Json> out;
        for (auto& l : engine::EventLog::Get().Lines()) {
            auto j = engine::Json::parse(l);
            // An empty level accepts every line. When a level is asked for, a line without one
            // reads as "" and is left out.
            if (j["ev"] == ev && (level.empty() || j.value("level", "") == level)) out.push_back(j);
        }
        return out;
    }
    // Counts lines, not occurrences: a message that contains the text twice adds one.
    int Logged(const std::string& level, const std::string& part) const {
        int n = 0;
        for (auto& j : Events("log", level))
            if (j["msg"].get<std::string>().find(part) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace sound_test
