// Touches and keys as the game sees them during one frame.
//
// Every source (the window's mouse and touch screen, the runner's script) enqueues raw events; the
// input phase at the start of a frame applies them. Positions are pixels from the lower-left corner.
// The mouse is finger 0 and the primary pointer. A finger shows each phase for at least one frame:
// an "up" that arrives in the frame of its "down" waits for the next frame.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct RawInput {
    enum class Kind { Down, Move, Up, Back } kind;
    int id = 0;
    Vec2 position;  // pixels from the lower-left
};

struct InputState {
    std::vector<Touch> touches;
    std::deque<RawInput> queue;
    size_t waiting = 0;  // events at the front of the queue that an earlier frame held back
    Vec2 pointer;
    bool back = false;
};

class Input {
  public:
    static int touchCount() { return static_cast<int>(s_.touches.size()); }
    static const Touch& GetTouch(int i) { return s_.touches.at(static_cast<size_t>(i)); }
    static const std::vector<Touch>& touches() { return s_.touches; }
    // The primary pointer (finger 0).
    static bool PointerDown(int button);
    static bool PointerHeld(int button);
    static bool PointerUp(int button);
    static Vec3 pointerPosition() { return {s_.pointer.x, s_.pointer.y, 0}; }
    // The back key (Escape, the device's back button) went down this frame.
    static bool backKeyDown() { return s_.back; }

    static void Enqueue(RawInput e) { s_.queue.push_back(e); }
    // The input phase: applies queued events, logging each as an "input" event.
    static void BeginFrame();
    static void Reset() { s_ = State{}; }
    // Told every event once, at the start of the first input phase that sees it, in queue order (what a
    // recording of the run needs to enqueue again before the same frame).
    using Observer = std::function<void(const RawInput&)>;
    static void SetObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    using State = InputState;
    static const Touch* Find(int id);
    static inline State s_{};
    static inline Observer observer_;
};

}  // namespace engine
