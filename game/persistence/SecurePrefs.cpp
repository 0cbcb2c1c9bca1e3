/*
 * Puts every entry name through md5 and every value through the cipher before it reaches the
 * engine's store. Numbers are stored as text by way of SetString, and reading reverses that,
 * falling back to the caller's default. The secret key, device identity and cipher live in one
 * shared state, which S() creates on first use and Configure replaces as a whole.
 */
#include "game/persistence/SecurePrefs.hpp"

#include <charconv>
#include <exception>

#include "engine/core/number_text.hpp"
#include "engine/crypto/md5.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/prefs.hpp"

namespace game {

namespace {

bool ParseInt(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    // One leading plus is skipped because from_chars refuses it: "+5" reads as 5. "+-5" keeps its
    // plus and so fails, as does a lone "+".
    if (e - b > 1 && *b == '+' && b[1] != '-') ++b;
    auto r = std::from_chars(b, e, out);
    return b != e && r.ec == std::errc() && r.ptr == e;
}

bool ParseFloat(const std::string& s, float& out) {
    return engine::ParseFloat(s, out);
}

}  // namespace

std::string SecurePrefs::DeviceIdentity() {
    return engine::Device::model() + engine::Device::name() +
           engine::Device::TypeName(engine::Device::type());
}

// Builds the new state completely before swapping it in, so an exception on the way leaves the old
// one in use. References obtained from S() earlier are dead afterwards. A different secretKey
// changes every filed name, so entries written under the old one are no longer found.
void SecurePrefs::Configure(const SecurePrefsSettings& settings) {
    auto s = std::make_unique<State>();
    s->secretKey = settings.secretKey;
    s->deviceIdentity = DeviceIdentity();
    s->desEncryption = std::make_unique<DESEncryption>(settings.desKey, settings.desIv);
    state_ = std::move(s);
}

SecurePrefs::State& SecurePrefs::S() {
    if (!state_) Configure(SecurePrefsSettings::Load());
    return *state_;
}

// The result depends on the device identity as read by Configure. If any part of that identity
// differs in a later run, existing entries look missing and the getters return their defaults.
std::string SecurePrefs::md5(const std::string& s) {
    State& st = S();
    return engine::Md5::Hex(s + st.secretKey + st.deviceIdentity);
}

void SecurePrefs::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(md5(key), S().desEncryption->Encrypt(value, ""));
}

void SecurePrefs::SetSecureString(const std::string& key, const std::string& value,
                                  const std::string& password) {
    engine::Prefs::SetString(md5(key), S().desEncryption->Encrypt(value, password));
}

std::string SecurePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    // Tested separately because GetSecureString returns "" for a missing entry too, which would
    // hide the default.
    if (!HasKey(key)) return defaultValue;
    try {
        return GetSecureString(key, "");
    } catch (const std::exception&) {
        return defaultValue;
    }
}

std::string SecurePrefs::GetSecureString(const std::string& key, const std::string& password) {
    std::string filed = engine::Prefs::GetString(md5(key), "");
    if (filed.empty()) return "";
    std::string plain;
    // The result is not needed: plain starts empty and is returned either way.
    S().desEncryption->TryDecrypt(filed, password, plain);
    return plain;
}

void SecurePrefs::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

int SecurePrefs::GetInt(const std::string& key, int defaultValue) {
    if (!HasKey(key)) return defaultValue;
    int v;
    // An entry that did not decrypt arrives as "", which ParseInt refuses, so the default is
    // returned. v has no initial value and is read only after a successful parse.
    return ParseInt(GetSecureString(key, ""), v) ? v : defaultValue;
}

void SecurePrefs::SetFloat(const std::string& key, float value) {
    char buf[32];
    // The shortest text that reads back as exactly the same float, so GetFloat returns what was
    // set.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    SetString(key, std::string(buf, r.ptr));
}

float SecurePrefs::GetFloat(const std::string& key, float defaultValue) {
    if (!HasKey(key)) return defaultValue;
    float v;
    return ParseFloat(GetSecureString(key, ""), v) ? v : defaultValue;
}

bool SecurePrefs::HasKey(const std::string& key) {
    return engine::Prefs::HasKey(md5(key));
}
void SecurePrefs::DeleteKey(const std::string& key) {
    engine::Prefs::DeleteKey(md5(key));
}
void SecurePrefs::DeleteAll() {
    engine::Prefs::DeleteAll();
}
void SecurePrefs::Save() {
    engine::Prefs::Save();
}

}  // namespace game
