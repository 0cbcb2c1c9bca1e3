/*
 * Turns queued raw events into the list of touches the game reads during a frame. BeginFrame ages
 * the touches of the last frame, then applies the queue in order. An event that would hide a
 * finger's press or release from the game goes back to the queue for the next frame, with the
 * finger's later events behind it. The pointer queries only read the resulting phase of finger 0.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/event_log.hpp"

namespace engine {

namespace {
// Pixels to a hundredth, so that float noise stays out of the log.
double Px(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

void LogInput(const char* action, const RawInput& e) {
    if (!EventLog::Get().writing()) return;
    EventLog::Get().Write(
        "input", Json{{"action", action}, {"id", e.id}, {"x", Px(e.position.x)}, {"y", Px(e.position.y)}});
}
}  // namespace

// The result points into s_.touches, so it must not be kept past the next BeginFrame or Reset.
const Touch* Input::Find(int id) {
    for (auto& t : s_.touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool Input::PointerDown(int button) {
    // Any button other than 0 finds no touch, so all three queries answer false for it.
    const Touch* t = button == 0 ? Find(0) : nullptr;
    return t && t->phase == TouchPhase::Began;
}

bool Input::PointerHeld(int button) {
    const Touch* t = button == 0 ? Find(0) : nullptr;
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::PointerUp(int button) {
    const Touch* t = button == 0 ? Find(0) : nullptr;
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

void Input::BeginFrame() {
    // Events held back sit at the front and were reported before, so reporting starts behind them.
    if (observer_)
        for (size_t i = std::min(s_.waiting, s_.queue.size()); i < s_.queue.size(); ++i)
            observer_(s_.queue[i]);
    s_.back = false;
    // Removed before new events apply, so a lifted finger shows Ended for one frame.
    std::erase_if(s_.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Kept from frame to frame, so that a frame without input allocates nothing.
    static std::vector<int> changed;  // fingers that already changed phase this frame
    static std::vector<int> blocked;  // once one event of a finger waits, the rest of it waits too (order)
    static std::vector<RawInput> later;
    changed.clear();
    blocked.clear();
    later.clear();
    for (auto& t : s_.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    while (!s_.queue.empty()) {
        RawInput e = s_.queue.front();
        s_.queue.pop_front();
        if (e.kind == RawInput::Kind::Back) {
            s_.back = true;
            LogInput("back", e);
            continue;
        }
        // Down, up, down of one finger in one queue takes three frames: the first down applies,
        // the up and second down wait; next frame the up applies and the down waits again; then it
        // starts a new touch.
        if (std::find(blocked.begin(), blocked.end(), e.id) != blocked.end()) {
            later.push_back(e);
            continue;
        }
        auto it =
            std::find_if(s_.touches.begin(), s_.touches.end(), [&](auto& t) { return t.fingerId == e.id; });
        bool hasChanged = std::find(changed.begin(), changed.end(), e.id) != changed.end();
        switch (e.kind) {
            case RawInput::Kind::Down:
                if (it != s_.touches.end()) {  // still down, or lifted this frame: wait
                    if (it->phase == TouchPhase::Ended) {
                        later.push_back(e);
                        blocked.push_back(e.id);
                    }
                    break;
                }
                s_.touches.push_back({e.id, e.position, {}, TouchPhase::Began});
                changed.push_back(e.id);
                if (e.id == 0) s_.pointer = e.position;
                LogInput("down", e);
                break;
            case RawInput::Kind::Move:
                if (it == s_.touches.end()) break;
                if (it->phase == TouchPhase::Ended) {
                    later.push_back(e);
                    blocked.push_back(e.id);
                    break;
                }
                // Several moves in a frame add up: from x 10 to 13 to 18 gives a delta of 8.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // A finger pressed this frame stays Began even if it also moved.
                if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
                if (e.id == 0) s_.pointer = e.position;
                LogInput("move", e);
                break;
            case RawInput::Kind::Up:
                if (it == s_.touches.end()) break;
                // Only a press from this same frame delays the lift; a finger already down may
                // move and lift in one frame, keeping its delta.
                if (hasChanged && it->phase == TouchPhase::Began) {
                    later.push_back(e);
                    blocked.push_back(e.id);
                    break;
                }
                it->phase = TouchPhase::Ended;
                changed.push_back(e.id);
                // Logs the touch's last position, since the one in the up event is not applied.
                LogInput("up", RawInput{e.kind, e.id, it->position});
                break;
            case RawInput::Kind::Back:
                break;
        }
    }
    // The loop has emptied the queue, so waiting counts just the events held back.
    s_.queue.insert(s_.queue.end(), later.begin(), later.end());
    s_.waiting = s_.queue.size();
}

}  // namespace engine
