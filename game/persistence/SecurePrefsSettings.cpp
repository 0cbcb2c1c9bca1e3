/*
 * Gathers the store's keys in layers: built-in defaults, then the JSON file, then environment
 * variables, with the last usable value winning. File and environment values both go through Apply
 * to the validating setters, which write a field only after the whole value has passed. One bad
 * entry therefore costs only itself, and the fields keep what the earlier layer gave them.
 */
#include "game/persistence/SecurePrefsSettings.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/environment.hpp"
#include "engine/platform/files.hpp"

namespace game {

namespace {

// Reads two digits per byte, high half first: "1f" makes 1, then 1 * 16 + 15 = 31. The bytes are
// collected in a local array so that a bad digit halfway leaves out untouched.
bool ParseHex8(const std::string& hex, std::array<uint8_t, 8>& out) {
    if (hex.size() != 16) return false;
    std::array<uint8_t, 8> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        char c = hex[i];
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (v < 0) return false;
        bytes[i / 2] = static_cast<uint8_t>(bytes[i / 2] << 4 | v);
    }
    out = bytes;
    return true;
}

// Besides the format, a key must pass the cipher's own usability test. The IV has no such test,
// which is why SetDesIv calls ParseHex8 directly.
bool ParseKey(const std::string& hex, engine::DesCbc::Key& out) {
    engine::DesCbc::Key k;
    if (!ParseHex8(hex, k) || !engine::DesCbc::IsUsableKey(k)) return false;
    out = k;
    return true;
}

// Any name not listed falls through to SetGenIvKey, so a new setting needs its own branch here as
// well as an entry in Load's two name lists.
void Apply(SecurePrefsSettings& s, const char* name, const std::string& value, const char* from) {
    std::string n = name;
    bool ok = n == "secretKey" ? s.SetSecretKey(value)
              : n == "desKey"  ? s.SetDesKey(value)
              : n == "desIv"   ? s.SetDesIv(value)
                               : s.SetGenIvKey(value);
    // The value itself stays out of the log.
    if (!ok)
        engine::Log::Warning(std::string("secure store setting ") + name + " from " + from +
                             " is not usable; keeping the previous one");
}

}  // namespace

// These go straight into the fields without the setters' checks, so a changed default must itself
// meet the rules the setters enforce.
SecurePrefsSettings SecurePrefsSettings::Defaults() {
    SecurePrefsSettings s;
    s.secretKey = "v7Kg0nUk5JzG4oMq";
    s.desKey = {0x3a, 0x91, 0x5c, 0xe4, 0x27, 0xb8, 0x6d, 0x10};
    s.desIv = {0xc4, 0x1f, 0x83, 0x5a, 0x9e, 0x02, 0x77, 0xd6};
    s.genIvKey = {0x58, 0xe2, 0x0b, 0x9d, 0x46, 0xa3, 0xf1, 0x6c};
    return s;
}

bool SecurePrefsSettings::SetSecretKey(const std::string& text) {
    if (text.size() != 16) return false;
    // Bytes above 127 are refused whether char is signed or not: they come out either negative,
    // hence below 0x20, or above 0x7e.
    for (char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    secretKey = text;
    return true;
}

bool SecurePrefsSettings::SetDesKey(const std::string& hex) {
    return ParseKey(hex, desKey);
}
bool SecurePrefsSettings::SetDesIv(const std::string& hex) {
    return ParseHex8(hex, desIv);
}
bool SecurePrefsSettings::SetGenIvKey(const std::string& hex) {
    return ParseKey(hex, genIvKey);
}

SecurePrefsSettings SecurePrefsSettings::Load() {
    SecurePrefsSettings s = Defaults();
    static constexpr const char* kNames[] = {"secretKey", "desKey", "desIv", "genIvKey"};
    std::string path = engine::Files::DataFile(kFileName);
    if (engine::Files::Exists(path)) {
        auto text = engine::Files::ReadText(path);
        // An unreadable file becomes a null JSON value, which then fails the object test and takes
        // the same warning path as a file holding, say, an array.
        nlohmann::json j = text ? engine::ParseJsonText(*text) : nlohmann::json();
        if (!j.is_object()) {
            engine::Log::Warning(std::string("the secure store settings ") + kFileName +
                                 " are not a JSON object; using the defaults");
        } else {
            for (const char* name : kNames) {
                if (!j.contains(name)) continue;
                // get<std::string> throws on any other JSON type, so a number or null is reported
                // and skipped instead. A name that is absent is passed over silently.
                if (j[name].is_string())
                    Apply(s, name, j[name].get<std::string>(), kFileName);
                else
                    engine::Log::Warning(std::string("secure store setting ") + name + " from " + kFileName +
                                         " is not a text; keeping the previous one");
            }
        }
    }
    // Must keep the order of kNames, since the loop below pairs the two lists by index.
    static constexpr const char* kEnv[] = {"VROOM_PREFS_SECRET_KEY", "VROOM_PREFS_DES_KEY",
                                           "VROOM_PREFS_DES_IV", "VROOM_PREFS_GENIV_KEY"};
    for (size_t i = 0; i < 4; ++i)
        if (auto v = engine::Environment::Get(kEnv[i])) Apply(s, kNames[i], *v, kEnv[i]);
    return s;
}

}  // namespace game
