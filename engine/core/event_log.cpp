/*
 * Builds each event as one compact JSON line, stamped by the bound clocks, and sends it to the
 * open file, the in-memory capture or both.
 */
#include "engine/core/event_log.hpp"

namespace engine {

EventLog& EventLog::Get() {
    static EventLog log;
    return log;
}

bool EventLog::Open(const std::string& path) {
    // Reopening must close the earlier file first, or its handle would leak.
    Close();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void EventLog::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void EventLog::BindClock(std::function<double()> realtime, std::function<long()> frame) {
    realtime_ = std::move(realtime);
    frame_ = std::move(frame);
}

void EventLog::Write(std::string_view ev, const Json& fields) {
    if (!writing()) return;
    Json line;
    // Rounded to microseconds so that float noise never reaches the log.
    double t = realtime_ ? realtime_() : 0.0;
    // Adding half before truncation rounds either sign: 1.2345678 becomes 1234568 microseconds,
    // then 1.234568.
    line["t"] = static_cast<double>(static_cast<long long>(t * 1e6 + (t >= 0 ? 0.5 : -0.5))) / 1e6;
    line["f"] = frame_ ? frame_() : 0;
    line["ev"] = ev;
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // Invalid UTF-8 is replaced, since the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (file_) {
        std::fputs(text.c_str(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
    if (capture_) lines_.push_back(std::move(text));
}

}  // namespace engine
