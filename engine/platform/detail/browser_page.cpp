#include "engine/platform/detail/browser_page.hpp"

#if defined(__EMSCRIPTEN__)

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/engine.hpp"

namespace engine {

namespace {

Engine* g_following = nullptr;

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (!g_following) return EM_FALSE;
    g_following->SetPaused(event->hidden);
    g_following->SetFocused(!event->hidden);
    return EM_FALSE;
}

}  // namespace

void BrowserPage::FollowVisibility(Engine& engine) {
    g_following = &engine;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
}

// Only forgets the engine: taking the callback away would take SDL's own listener with it.
void BrowserPage::StopFollowing() {
    g_following = nullptr;
}

// The page (app/web/page.js) counts the back presses and keeps the preference folder in IndexedDB.
int BrowserPage::TakeBackPresses() {
    return EM_ASM_INT({ return Module.takeBackPresses ? Module.takeBackPresses() : 0; });
}

void BrowserPage::PersistSavedFiles() {
    EM_ASM({
        if (Module.persistSavedFiles) Module.persistSavedFiles();
    });
}

}  // namespace engine

#else

namespace engine {

void BrowserPage::FollowVisibility(Engine&) {}
void BrowserPage::StopFollowing() {}
int BrowserPage::TakeBackPresses() {
    return 0;
}
void BrowserPage::PersistSavedFiles() {}

}  // namespace engine

#endif
