// The preference file. What it accepts must come back unchanged through the text a save writes.
#include <map>
#include <string>

#include "engine/platform/prefs.hpp"
#include "fuzz/fuzz_target.hpp"

// Copies the accepted values into a fresh store, then parses that store's text and compares the
// result with the first reading. A refusal ends the run normally if it gives a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto parsed = engine::PrefStore::FromJsonText(fuzz::Text(data, size));
    if (!parsed) {
        if (parsed.error().empty()) fuzz::Fail("refused without a reason");
        return 0;
    }
    const engine::PrefStore::Values& read = *parsed;
    engine::PrefStore store;
    // Each value goes through the setter of its own type, so the comparison below covers the types
    // too.
    for (const auto& [key, value] : read) {
        if (auto* s = std::get_if<std::string>(&value))
            store.SetString(key, *s);
        else if (auto* i = std::get_if<int32_t>(&value))
            store.SetInt(key, *i);
        else
            store.SetFloat(key, std::get<float>(value));
    }
    auto again = engine::PrefStore::FromJsonText(store.ToJsonText());
    if (!again) fuzz::Fail("a saved file does not read back");
    if (again.value_or({}) != read) fuzz::Fail("a saved file reads back different");
    return 0;
}
