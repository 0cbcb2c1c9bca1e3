/*
 * Drives the encrypted preference store from outside and from beneath: values go in through
 * SecurePrefs, then the raw entries are read or damaged through engine::Prefs under the name that
 * SecurePrefs::md5 gives. The fixture supplies the engine, with its in-memory store, and puts the
 * default settings in force before a test body runs. Settings loading is checked with a scratch
 * data folder and environment variables, both removed again afterwards. The last two tests leave
 * the store aside and exercise the cipher that puts a generated IV in front of its message.
 */
#include "game/persistence/SecurePrefs.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>
#include "tests/support/captured_log.hpp"

#include <filesystem>
#include <fstream>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/crypto/base64.hpp"
#include "engine/crypto/md5.hpp"
#include "engine/crypto/secure_random.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs.hpp"
#include "game/persistence/DESEncryptionWithGenIV.hpp"
#include "tests/support/runner.hpp"

using namespace game;

namespace {

class SecurePrefsTest : public ::testing::Test {
  protected:
    // gtest calls SetUp after the members are constructed, so the engine already exists here.
    // Configure is static and its settings would outlast a test, hence the fresh start from the
    // defaults.
    void SetUp() override { SecurePrefs::Configure(SecurePrefsSettings::Defaults()); }
    // Declared before the engine, so it is built first and destroyed last, and is in place while
    // the engine starts and stops.
    testing_support::CapturedLog log;
    // The newline after each entry keeps a search from matching across two log lines.
    std::string Log() const {
        std::string all;
        for (auto& l : engine::EventLog::Get().Lines()) all += l + "\n";
        return all;
    }
    engine::Engine engine;  // an in-memory preference store
};

// An empty string passes too, so the caller checks the length separately.
bool IsLowerHex(const std::string& s) {
    return s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

TEST_F(SecurePrefsTest, FilesDigestNamesAndEncryptedValues) {
    // A plain entry beside the encrypted one gives two keys. Their order is not assumed: the filed
    // name is whichever one is not "plain".
    engine::Prefs::SetInt("plain", 1);
    SecurePrefs::SetString("lvl", "lvl;1;2;3;4");
    EXPECT_TRUE(SecurePrefs::HasKey("lvl"));
    auto keys = engine::Prefs::Store().Keys();
    ASSERT_EQ(keys.size(), 2u);
    std::string filed = keys[0] == "plain" ? keys[1] : keys[0];
    EXPECT_EQ(filed.size(), 32u);
    EXPECT_TRUE(IsLowerHex(filed));
    // The digest covers key, secret and device identity joined in this order; changing any of them
    // or the order would orphan entries already stored.
    EXPECT_EQ(filed, engine::Md5::Hex("lvl" + SecurePrefsSettings::Defaults().secretKey +
                                      SecurePrefs::DeviceIdentity()));
    EXPECT_EQ(SecurePrefs::md5("lvl"), filed);

    std::string value = engine::Prefs::GetString(filed);
    auto decoded = engine::Base64::Decode(value);
    ASSERT_TRUE(decoded);
    // DES in CBC mode yields whole 8-byte blocks, so the 11 bytes of this text need at least 16.
    EXPECT_EQ(decoded->size() % 8, 0u);
    EXPECT_EQ(value.find("lvl"), std::string::npos);

    // The preference key goes into the entry's name but not into its value, so equal texts give
    // equal values under different names.
    SecurePrefs::SetString("other", "lvl;1;2;3;4");
    EXPECT_EQ(engine::Prefs::GetString(SecurePrefs::md5("other")), value)
        << "fixed IV: same text, same value";
    EXPECT_NE(SecurePrefs::md5("other"), filed);
    EXPECT_TRUE(SecurePrefs::DeviceIdentity().ends_with("Desktop"));
}

TEST_F(SecurePrefsTest, TypedValuesRoundTrip) {
    // The empty text must come back as itself and not as the default, the second line of letters
    // has multi-byte characters, and 1000 bytes span many cipher blocks.
    const std::string texts[] = {"", "plain", "Привет, мир — ½ € 😀", std::string(1000, 'x'), "a;b;c"};
    for (const auto& t : texts) {
        SecurePrefs::SetString("t", t);
        EXPECT_EQ(SecurePrefs::GetString("t", "default"), t);
    }
    SecurePrefs::SetInt("i", -42);
    EXPECT_EQ(SecurePrefs::GetInt("i"), -42);
    SecurePrefs::SetFloat("f", 0.1f);
    // Compared exactly, so the stored form has to keep enough digits to give back the same float.
    EXPECT_EQ(SecurePrefs::GetFloat("f"), 0.1f);
    // The text starts with a valid number, but the whole of it must parse: the reads return their
    // defaults, not 12 or 12.5.
    SecurePrefs::SetString("t", "12.5x");
    EXPECT_EQ(SecurePrefs::GetInt("t", 7), 7);
    EXPECT_EQ(SecurePrefs::GetFloat("t", 2.0f), 2.0f);
    EXPECT_EQ(SecurePrefs::GetString("missing"), "");
    EXPECT_EQ(SecurePrefs::GetString("missing", "d"), "d");
    EXPECT_EQ(SecurePrefs::GetInt("missing", 5), 5);
    SecurePrefs::DeleteKey("i");
    EXPECT_FALSE(SecurePrefs::HasKey("i"));
}

TEST_F(SecurePrefsTest, DamagedEntriesReadAsEmptyText) {
    // Not Base64; Base64 with wrong padding; Base64 of bytes whose DES padding is wrong; a wrong length.
    const std::string damaged[] = {"not base64!", "QUJDRA=", "QUJDRA===", "AAAAAAAAAAA=", "QUJD"};
    for (const auto& d : damaged) {
        engine::Prefs::SetString(SecurePrefs::md5("lvl"), d);
        // A damaged entry differs from an absent one: the text read gives "" and ignores the
        // default, while the integer read still returns its 3.
        EXPECT_EQ(SecurePrefs::GetString("lvl", "default"), "") << d;
        EXPECT_EQ(SecurePrefs::GetInt("lvl", 3), 3) << d;
    }
    engine::Prefs::SetInt(SecurePrefs::md5("lvl"), 5);  // a plain entry where a text belongs
    EXPECT_EQ(SecurePrefs::GetString("lvl", "default"), "");
}

TEST_F(SecurePrefsTest, DeleteAllEmptiesEverything) {
    SecurePrefs::SetString("a", "1");
    // Written past SecurePrefs, under its plain name, to show that DeleteAll clears the whole
    // store and not just the encrypted entries.
    engine::Prefs::SetFloat("EnvVol", -8.0f);
    SecurePrefs::DeleteAll();
    EXPECT_EQ(SecurePrefs::GetString("a", "d"), "d");
    EXPECT_FALSE(engine::Prefs::HasKey("EnvVol"));
    EXPECT_NE(Log().find(R"("ev":"prefs","action":"delete_all")"), std::string::npos);
    SecurePrefs::Save();
    EXPECT_NE(Log().find(R"("ev":"prefs","action":"save")"), std::string::npos);
}

TEST_F(SecurePrefsTest, SettingsComeFromTheDataFolderAndTheEnvironmentAndStaySecret) {
    auto dir = testing_support::ScratchDir("secure-settings");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(dir / SecurePrefsSettings::kFileName)
        << R"({"secretKey": "0123456789ABCDEF", "desKey": "0101010101010101", "desIv": "00112233445566zz",
              "genIvKey": "133457799BBCDFF1"})";
    engine::EngineConfig config;
    config.dataDir = dir.string();
    engine::Engine e(config);
    // A usable variable wins over the file, whose own IV ends in "zz" and is not hex. The other
    // variable is refused, so the secret key from the file stands.
    setenv("VROOM_PREFS_DES_IV", "a148faa8d76b100a", 1);
    setenv("VROOM_PREFS_SECRET_KEY", "short", 1);
    SecurePrefsSettings s = SecurePrefsSettings::Load();
    // The environment belongs to the whole process, so the variables are cleared before later
    // tests can load them.
    unsetenv("VROOM_PREFS_DES_IV");
    unsetenv("VROOM_PREFS_SECRET_KEY");

    SecurePrefsSettings d = SecurePrefsSettings::Defaults();
    EXPECT_EQ(s.secretKey, "0123456789ABCDEF");
    // Under a weak DES key encrypting and decrypting are the same operation, so encrypting twice
    // returns the text.
    EXPECT_EQ(s.desKey, d.desKey) << "a weak key is refused";
    EXPECT_EQ(s.desIv, (engine::DesCbc::Iv{0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6, 0x07, 0x18}));
    EXPECT_EQ(s.genIvKey, (engine::DesCbc::Key{0x13, 0x34, 0x57, 0x79, 0x9b, 0xbc, 0xdf, 0xf1}));
    std::string log = Log();
    EXPECT_NE(log.find("desKey"), std::string::npos);
    EXPECT_NE(log.find("desIv"), std::string::npos);
    EXPECT_NE(log.find("VROOM_PREFS_SECRET_KEY"), std::string::npos);
    // The log names the refused setting or variable but must not show its value; the accepted
    // secrets are searched for as well.
    for (const char* secret : {"0123456789ABCDEF", "0101010101010101", "a148faa8d76b100a", "short"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_TRUE(engine::DesCbc::IsUsableKey(d.desKey));
    EXPECT_TRUE(engine::DesCbc::IsUsableKey(d.genIvKey));
    std::filesystem::remove_all(dir);
}

TEST_F(SecurePrefsTest, GeneratedIvCipherDrawsAFreshIvPerMessage) {
    DESEncryptionWithGenIV cipher(SecurePrefsSettings::Defaults().genIvKey);
    std::string a = cipher.Encrypt("Привет", "pw"), b = cipher.Encrypt("Привет", "pw");
    EXPECT_NE(a, b);
    std::string plain;
    EXPECT_TRUE(cipher.TryDecrypt(a, "pw", plain));
    EXPECT_EQ(plain, "Привет");
    EXPECT_EQ(engine::Base64::Decode(a)->size(), 8u + 16u) << "the IV, then 12 bytes of text padded to 16";
    EXPECT_THROW(cipher.Encrypt("x", ""), std::invalid_argument);
    // Empty input, 8 bytes that could hold only an IV, and a message cut by 4 Base64 characters:
    // 24 bytes become 21, no longer whole blocks.
    for (const std::string& bad : {std::string(""), std::string("QUJDREVGR0g="), a.substr(0, a.size() - 4)}) {
        // Filled beforehand to show that a failed decryption clears the output instead of leaving
        // old text in it.
        plain = "stale";
        EXPECT_FALSE(cipher.TryDecrypt(bad, "pw", plain)) << bad;
        EXPECT_EQ(plain, "");
    }
    EXPECT_FALSE(cipher.TryDecrypt(a, "", plain));
}

TEST_F(SecurePrefsTest, GeneratedIvCipherRefusesToEncryptWithoutAFreshIv) {
    DESEncryptionWithGenIV cipher(SecurePrefsSettings::Defaults().genIvKey);
    engine::SecureRandom::SetSource([](std::span<uint8_t>) { return false; });
    std::string sealed = cipher.Encrypt("secret", "pw");
    // The source is static, so it is put back before the checks and before another test can draw
    // from the failing one.
    engine::SecureRandom::SetSource(nullptr);
    EXPECT_EQ(sealed, "") << "nothing sealed under a predictable IV";
    EXPECT_TRUE(log.Has(R"("level":"error")"));
    EXPECT_NE(cipher.Encrypt("secret", "pw"), "") << "works again once the source does";
}
