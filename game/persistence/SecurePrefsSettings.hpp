// The keys of the secure preference store. They are settings, not constants in the code: the
// defaults below apply unless the data folder's "secure_prefs.json" or the environment gives others.
// Never logged or shown.
#pragma once

#include <string>

#include "engine/crypto/des_cbc.hpp"

namespace game {

struct SecurePrefsSettings {
    std::string secretKey;           // 16 printable ASCII characters, mixed into every filed key name
    engine::DesCbc::Key desKey{};    // DESEncryption's key
    engine::DesCbc::Iv desIv{};      // DESEncryption's IV
    engine::DesCbc::Key genIvKey{};  // DESEncryptionWithGenIV's key

    static constexpr const char* kFileName = "secure_prefs.json";

    static SecurePrefsSettings Defaults();
    // Defaults, then the data folder's settings file ({"secretKey": text, "desKey", "desIv",
    // "genIvKey": 16 hex digits each}), then the environment (VROOM_PREFS_SECRET_KEY,
    // VROOM_PREFS_DES_KEY, VROOM_PREFS_DES_IV, VROOM_PREFS_GENIV_KEY). A value that is malformed,
    // or a weak DES key, is reported by setting name and the previous value kept.
    static SecurePrefsSettings Load();

    // Setters that validate; false (nothing changed) for an unusable value.
    bool SetSecretKey(const std::string& text);
    bool SetDesKey(const std::string& hex);
    bool SetDesIv(const std::string& hex);
    bool SetGenIvKey(const std::string& hex);
};

}  // namespace game
