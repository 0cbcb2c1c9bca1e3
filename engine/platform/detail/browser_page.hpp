// What a browser page adds to the window: the page's visibility, the browser's back gesture, and the
// browser's storage behind the preference folder. Each does nothing outside a browser.
#pragma once

namespace engine {

class Engine;

class BrowserPage {
  public:
    // A hidden page pauses the game at once, a shown one resumes it: the browser stops the frames
    // while the page is hidden, so this cannot wait for the next frame.
    static void FollowVisibility(Engine& engine);
    static void StopFollowing();
    // How many times the browser's back gesture or button was used since the last call.
    static int TakeBackPresses();
    // Copies what was written below the preference folder into the browser's storage (IndexedDB).
    static void PersistSavedFiles();
};

}  // namespace engine
