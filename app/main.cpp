// vroom: the game, windowed or headless (docs/runner.md).
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "engine/scene/dump.hpp"
#include "engine/time/time.hpp"

// For the page's own tests (tests/web/): the object tree now, as --dump writes it (docs/web.md).
extern "C" EMSCRIPTEN_KEEPALIVE int vroom_dump_tree(const char* path) {
    return engine::TreeDump::Write(path, engine::Time::frameCount()) ? 1 : 0;
}
// The game's real-time clock, to match a picture of the page with the runner's picture of that moment.
extern "C" EMSCRIPTEN_KEEPALIVE double vroom_realtime() {
    return engine::Time::realtime();
}
#endif

#if defined(__ANDROID__)
// SDL's activity calls SDL_main from libmain.so (the renaming SDL's own main header does).
extern "C" int SDL_main(int argc, char* argv[]);
#define main SDL_main
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = app::ParseOptions(args);
    if (!options) {
        std::fprintf(stderr, "vroom: %s\n", options.error().c_str());
        return 2;
    }
    return app::Run(*options);
}
