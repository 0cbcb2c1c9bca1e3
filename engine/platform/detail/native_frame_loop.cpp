// A desktop or headless run: a plain loop; the display's frame limiter paces it.
#if !defined(__EMSCRIPTEN__)

#include "engine/platform/frame_loop.hpp"

namespace engine {

void FrameLoop::Run(std::function<bool()> frame, std::function<void()> done) {
    while (frame()) {
    }
    done();
}

bool FrameLoop::drivenByBrowser() {
    return false;
}

}  // namespace engine

#endif
