/*
 * Draws a new IV for each message and puts it in front of the ciphertext, so the reader needs only
 * the key. Decrypting splits the IV off again and shares DESEncryption's text check and failure
 * logging. The password must be non-empty but does not enter the cipher.
 */
#include "game/persistence/DESEncryptionWithGenIV.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/crypto/base64.hpp"
#include "engine/crypto/secure_random.hpp"
#include "game/persistence/DESEncryption.hpp"

namespace game {

std::string DESEncryptionWithGenIV::Encrypt(const std::string& plainText, const std::string& password) {
    if (password.empty()) throw std::invalid_argument("password");
    engine::DesCbc::Iv iv{};
    if (!engine::SecureRandom::Fill(iv)) {
        // A fixed IV would give away equal messages: nothing sealed rather than sealed weakly.
        engine::Log::Error("no random IV available; nothing encrypted");
        return "";
    }
    auto cipher = engine::DesCbc::Encrypt(key, iv, engine::ToBytes(plainText));
    if (!cipher) {
        engine::Log::Error("the key is not usable");
        return "";
    }
    // A 5-byte text gives 8 bytes of IV and 8 of ciphertext, 24 characters in Base64.
    engine::Bytes message(iv.begin(), iv.end());
    message.insert(message.end(), cipher->begin(), cipher->end());
    return engine::Base64::Encode(message);
}

bool DESEncryptionWithGenIV::TryDecrypt(const std::string& cipherText, const std::string& password,
                                        std::string& plainText) {
    plainText.clear();
    // Unlike the failures below, this one is not logged, and an empty password does not throw as
    // it does in Encrypt.
    if (cipherText.empty() || password.empty()) return false;
    auto bytes = engine::Base64::Decode(cipherText);
    if (!bytes) {
        DESEncryption::ReportFailure("DESEncryptionWithGenIV", "not Base64 text");
        return false;
    }
    // Padding makes even an empty text one full block, so the shortest message is IV plus block,
    // 16 bytes. This also keeps the IV copy below within the buffer.
    if (bytes->size() < 2 * engine::DesCbc::kBlockSize) {
        DESEncryption::ReportFailure("DESEncryptionWithGenIV", "too short");
        return false;
    }
    engine::DesCbc::Iv iv;
    std::copy(bytes->begin(), bytes->begin() + iv.size(), iv.begin());
    // The span views the bytes after the IV without copying them.
    auto plain = engine::DesCbc::Decrypt(key, iv, std::span(*bytes).subspan(iv.size()));
    if (!plain) {
        DESEncryption::ReportFailure("DESEncryptionWithGenIV", "wrong length or padding");
        return false;
    }
    if (!DESEncryption::BytesToText(*plain, plainText)) {
        DESEncryption::ReportFailure("DESEncryptionWithGenIV", "not UTF-8 text");
        return false;
    }
    return true;
}

}  // namespace game
