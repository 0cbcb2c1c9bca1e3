// In a browser page: one frame per animation frame (the browser paces them to the screen and stops
// them on a hidden page). The functions live on the heap: the stack of the caller is unwound.
#if defined(__EMSCRIPTEN__)

#include <emscripten.h>

#include <memory>

#include "engine/platform/frame_loop.hpp"

namespace engine {

namespace {

struct Frames {
    std::function<bool()> frame;
    std::function<void()> done;
    bool first = true;
};

void OneFrame(void* arg) {
    auto* frames = static_cast<Frames*>(arg);
    const bool more = frames->frame();
    if (frames->first) {
        frames->first = false;
        // The page measures its start-up from this.
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
    if (more) return;
    emscripten_cancel_main_loop();
    frames->done();
    delete frames;
    EM_ASM({
        if (Module.onGameEnded) Module.onGameEnded();
    });
}

}  // namespace

void FrameLoop::Run(std::function<bool()> frame, std::function<void()> done) {
    auto* frames = new Frames{std::move(frame), std::move(done)};
    // 0 frames a second: requestAnimationFrame; true: this call does not return.
    emscripten_set_main_loop_arg(OneFrame, frames, 0, true);
}

bool FrameLoop::drivenByBrowser() {
    return true;
}

}  // namespace engine

#endif
