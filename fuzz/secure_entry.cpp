// An entry of the secure store as found in the preference file: decoded through every getter. An input
// starting with "=" is a value instead, which must come back unchanged through the store.
#include <string>

#include "engine/crypto/utf8.hpp"
#include "engine/platform/prefs.hpp"
#include "fuzz/fuzz_target.hpp"
#include "game/persistence/DESEncryptionWithGenIV.hpp"
#include "game/persistence/SecurePrefs.hpp"
#include "game/persistence/SecurePrefsSettings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    static bool configured = [] {
        game::SecurePrefs::Configure(game::SecurePrefsSettings::Defaults());
        return true;
    }();
    (void)configured;
    std::string input(fuzz::Text(data, size));
    if (!input.empty() && input[0] == '=') {
        std::string value = input.substr(1);
        game::SecurePrefs::SetString("k", value);
        std::string back = game::SecurePrefs::GetString("k", "");
        // Texts that are not UTF-8 are refused by the store underneath, and so read as nothing; reading
        // skips a leading byte-order mark, as the store's format says. Anything else comes back whole.
        std::string expected =
            engine::Utf8::IsValid(value) ? std::string(engine::Utf8::SkipBom(value)) : std::string();
        if (back != expected) fuzz::Fail("a value came back different");
        game::SecurePrefs::DeleteKey("k");
        return 0;
    }
    engine::Prefs::SetString(game::SecurePrefs::md5("k"), input);
    game::SecurePrefs::GetString("k", "");
    game::SecurePrefs::GetInt("k", 0);
    game::SecurePrefs::GetFloat("k", 0.0f);
    game::DESEncryptionWithGenIV genIv(game::SecurePrefsSettings::Defaults().genIvKey);
    std::string plain;
    genIv.TryDecrypt(input, "pw", plain);
    game::SecurePrefs::DeleteKey("k");
    return 0;
}
