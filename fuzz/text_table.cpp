// The localization text table ("KEY = Text" lines).
#include <map>
#include <string>

#include "engine/crypto/utf8.hpp"
#include "fuzz/fuzz_target.hpp"
#include "game/localization/LocalizationController.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::map<std::string, std::string, std::less<>> table;
    game::LocalizationController::ParseTable(fuzz::Text(data, size), table);
    // Damaged text is repaired on the way in: whatever reaches the screen is UTF-8.
    for (const auto& [key, text] : table)
        if (!engine::Utf8::IsValid(key) || !engine::Utf8::IsValid(text))
            fuzz::Fail("a table entry is not UTF-8");
    return 0;
}
