// Where frames go: a window (GPU drawing, real input) or the headless picture in memory.
// The runner asks the display for events and frame times and for screenshots.
#pragma once

#include <memory>
#include <string>

#include "engine/core/error_policy.hpp"
#include "engine/engine.hpp"

namespace engine {

class Display {
  public:
    virtual ~Display() = default;
    // Turns window and device events into input and application notifications. False once closed.
    virtual bool PollEvents(Engine& engine) = 0;
    // Waits for the next frame (the frame limiter) and returns its length in seconds.
    virtual double NextFrameTime(Engine& engine) = 0;
    // Shows what the render phase drew (windowed).
    virtual void Present() = 0;
    // Writes the last drawn picture as PNG.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    static std::unique_ptr<Display> CreateHeadless(Engine& engine);
    // The window, or why none can be opened.
    static Result<std::unique_ptr<Display>> CreateWindowed(Engine& engine);
};

}  // namespace engine
