// DES-CBC with PKCS#7 padding under a fixed key and a fresh random IV per message, sent in front of
// the ciphertext: Base64(IV + ciphertext). Not used by the store.
#pragma once

#include "engine/crypto/des_cbc.hpp"
#include "game/persistence/IEncryption.hpp"

namespace game {

class DESEncryptionWithGenIV : public IEncryption {
  public:
    explicit DESEncryptionWithGenIV(const engine::DesCbc::Key& key) : key(key) {}

    // Throws std::invalid_argument("password") for an empty password (a text here is never null).
    // "" (and an error line) when the system gives no random IV: nothing is sealed under a guessable one.
    std::string Encrypt(const std::string& plainText, const std::string& password) override;
    // False with empty `plainText` for an empty text or password, or anything that does not decrypt.
    bool TryDecrypt(const std::string& cipherText, const std::string& password,
                    std::string& plainText) override;

  private:
    engine::DesCbc::Key key;
};

}  // namespace game
