// The runner's input script. Every command it accepts is one the game can take.
#include <cmath>
#include <string>

#include "app/script.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto script = app::ParseScript(std::string(fuzz::Text(data, size)));
    if (!script) {
        if (script.error().empty()) fuzz::Fail("refused without a reason");
        return 0;
    }
    for (const app::ScriptCommand& c : script.value()) {
        if (!std::isfinite(c.time) || c.time < 0) fuzz::Fail("a time that is no time");
        if (!(std::fabs(c.x) <= 10) || !(std::fabs(c.y) <= 10)) fuzz::Fail("a position far off the screen");
        if (c.id < 0 || c.id > 31) fuzz::Fail("a finger out of range");
    }
    return 0;
}
