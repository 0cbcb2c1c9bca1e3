// DES-CBC with PKCS#7 padding under a fixed key and IV, as Base64 text: the same text always gives
// the same entry. The store's cipher.
#pragma once

#include "engine/crypto/des_cbc.hpp"
#include "game/persistence/IEncryption.hpp"

namespace game {

class DESEncryption : public IEncryption {
  public:
    DESEncryption(const engine::DesCbc::Key& key, const engine::DesCbc::Iv& iv) : key(key), iv(iv) {}

    // Base64 of the encrypted UTF-8 bytes; `password` is not used.
    std::string Encrypt(const std::string& plainText, const std::string& password) override;
    // Fails on bad Base64, bad length or padding, or bytes that are not UTF-8; a leading
    // byte-order mark is dropped. Failures are logged as warnings.
    bool TryDecrypt(const std::string& cipherText, const std::string& password,
                    std::string& plainText) override;

    // Decrypted bytes to text; shared with the generated-IV cipher.
    static bool BytesToText(const engine::Bytes& bytes, std::string& plainText);
    static void ReportFailure(const char* cipher, const char* why);

  private:
    engine::DesCbc::Key key;
    engine::DesCbc::Iv iv;
};

}  // namespace game
