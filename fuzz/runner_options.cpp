// The runner's command line: the input is its arguments, one a line.
#include <sstream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The parser only reads: the default folders (which SDL creates when asked) are filled in later, by
    // ApplyDefaultFolders, which this target leaves alone.
    std::vector<std::string> args;
    std::istringstream lines{std::string(fuzz::Text(data, size))};
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    auto options = app::ParseOptions(args);
    if (!options) {
        const std::string& error = options.error();
        if (error.empty() || error.find('\n') != std::string::npos) fuzz::Fail("not a one-line reason");
        return 0;
    }
    const engine::EngineConfig& c = options->engine;
    if (c.width < 16 || c.height < 16 || c.width > 8192 || c.height > 8192)
        fuzz::Fail("a screen size out of range");
    if (!(c.fps >= 1 && c.fps <= 1000)) fuzz::Fail("a frame rate out of range");
    return 0;
}
