// Keeps standard error quiet and the event log in memory for the life of a test, and finds lines in it.
#pragma once

#include <string>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"

namespace testing_support {

class CapturedLog {
  public:
    CapturedLog() {
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().SetCapture(true);
        engine::EventLog::Get().ClearCaptured();
    }
    ~CapturedLog() {
        engine::EventLog::Get().SetCapture(false);
        engine::Log::SetQuiet(false);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Whether any captured line contains text.
    bool Has(const std::string& text) const {
        for (auto& l : engine::EventLog::Get().Lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() { engine::EventLog::Get().ClearCaptured(); }
};

}  // namespace testing_support
