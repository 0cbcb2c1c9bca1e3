// Who drives the frames. A desktop or headless run loops until the game is done; in a browser page the
// browser calls each frame from its animation frames, so Run returns to it at once and never to the
// caller: everything the frames use must live in the two functions given.
#pragma once

#include <functional>

namespace engine {

class FrameLoop {
  public:
    // Calls frame until it returns false, then done once.
    static void Run(std::function<bool()> frame, std::function<void()> done);
    // True where Run hands control back to the browser instead of looping.
    static bool drivenByBrowser();
};

}  // namespace engine
