// The secure preference store: texts filed in the engine's preference store under device-bound
// digest names (MD5 of key + secretKey + device identity, 32 lowercase hex digits), with values
// encrypted by DESEncryption (DES-CBC, PKCS#7, Base64). No cache: every call goes to the engine's
// store, and only Save reaches the disk. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "game/persistence/DESEncryption.hpp"
#include "game/persistence/SecurePrefsSettings.hpp"

namespace game {

class SecurePrefs {
  public:
    // The filed key name of caller key `s`.
    static std::string md5(const std::string& s);

    static void SetString(const std::string& key, const std::string& value);
    // The same; the fixed-key cipher does not use `password`.
    static void SetSecureString(const std::string& key, const std::string& value,
                                const std::string& password);
    static std::string GetString(const std::string& key) { return GetString(key, ""); }
    // `defaultValue` when the key is missing; an entry that does not decrypt reads as "".
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::string GetSecureString(const std::string& key, const std::string& password);

    static void SetInt(const std::string& key, int value);
    // `defaultValue` when missing or not a decimal integer.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Empties the engine's store entirely, plain entries of other owners included.
    static void DeleteAll();
    static void Save();

    // The device identity in filed names: model + name + type name.
    static std::string DeviceIdentity();
    // Replaces the settings (and the cipher made from them); the first use otherwise loads them
    // with SecurePrefsSettings::Load.
    static void Configure(const SecurePrefsSettings& settings);

  private:
    struct State {
        std::string secretKey;
        std::string deviceIdentity;
        std::unique_ptr<DESEncryption> desEncryption;
    };
    static State& S();
    static inline std::unique_ptr<State> state_;
};

}  // namespace game
