/*
 * Turns text into Base64 of its ciphertext and back under the object's key and IV. Decrypting goes
 * through Base64, cipher and UTF-8 check in turn, each failure logging its own reason.
 */
#include "game/persistence/DESEncryption.hpp"

#include "engine/core/log.hpp"
#include "engine/crypto/base64.hpp"
#include "engine/crypto/utf8.hpp"

namespace game {

void DESEncryption::ReportFailure(const char* cipher, const char* why) {
    engine::Log::Warning(std::string(cipher) + ": cannot decrypt an entry (" + why + ")");
}

bool DESEncryption::BytesToText(const engine::Bytes& bytes, std::string& plainText) {
    std::string text = engine::ToText(bytes);
    // A wrong key can by chance leave valid padding, so the bytes are checked before the output is
    // assigned.
    if (!engine::Utf8::IsValid(text)) return false;
    plainText = std::string(engine::Utf8::SkipBom(text));
    return true;
}

std::string DESEncryption::Encrypt(const std::string& plainText, const std::string& /*password*/) {
    auto cipher = engine::DesCbc::Encrypt(key, iv, engine::ToBytes(plainText));
    // Empty text still encrypts to one 8-byte padding block, 12 Base64 characters, so an empty
    // result means failure.
    if (!cipher) {
        engine::Log::Error("the key is not usable");
        return "";
    }
    return engine::Base64::Encode(*cipher);
}

bool DESEncryption::TryDecrypt(const std::string& cipherText, const std::string& /*password*/,
                               std::string& plainText) {
    // Cleared first so that each early return leaves it empty; it must not be the same string as
    // cipherText.
    plainText.clear();
    auto bytes = engine::Base64::Decode(cipherText);
    if (!bytes) {
        ReportFailure("DESEncryption", "not Base64 text");
        return false;
    }
    auto plain = engine::DesCbc::Decrypt(key, iv, *bytes);
    if (!plain) {
        ReportFailure("DESEncryption", "wrong length or padding");
        return false;
    }
    if (!BytesToText(*plain, plainText)) {
        ReportFailure("DESEncryption", "not UTF-8 text");
        return false;
    }
    return true;
}

}  // namespace game
