// Small helpers of the audio tests: WAV files on disk, a temporary data folder, captured events.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"

namespace audio_test {

// A PCM WAV file of 8- or 16-bit samples given as floats in [-1, 1].
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, int bits,
                     const std::vector<float>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size()) * static_cast<uint32_t>(bits / 8);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    out.write("data", 4);
    u32(bytes);
    for (float f : samples) {
        if (bits == 8) {
            out.put(static_cast<char>(static_cast<uint8_t>(128 + f * 127)));
        } else {
            int16_t s = static_cast<int16_t>(f * 32767);
            out.write(reinterpret_cast<const char*>(&s), 2);
        }
    }
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("vroom_audio_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Captures the event log (and keeps standard error quiet) for one test.
class CapturedEvents {
  public:
    CapturedEvents() {
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().ClearCaptured();
        engine::EventLog::Get().SetCapture(true);
    }
    ~CapturedEvents() {
        engine::EventLog::Get().SetCapture(false);
        engine::EventLog::Get().ClearCaptured();
        engine::Log::SetQuiet(false);
    }
    // Parsed events of kind ev; for "log", only those of level (when given).
    std::vector<engine::Json> Of(const std::string& ev, const std::string& level = "") const {
        std::vector<engine::Json> out;
        for (const std::string& line : engine::EventLog::Get().Lines()) {
            engine::Json j = engine::Json::parse(line);
            if (j["ev"] == ev && (level.empty() || j.value("level", "") == level)) out.push_back(j);
        }
        return out;
    }
    std::vector<engine::Json> Warnings() const { return Of("log", "warning"); }
    void Clear() { engine::EventLog::Get().ClearCaptured(); }
};

}  // namespace audio_test
