// vroom: the game, windowed or headless (docs/runner.md).
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "app/version.hpp"
#include "engine/core/log.hpp"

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
    if (options->help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("vroom %s\n", app::VersionText());
        return 0;
    }
    engine::Log::SetStderrLevel(options->stderrLevel);
    app::ApplyDefaultFolders(*options);
    return app::Run(*options);
}
