// The cipher interface of the secure preference store.
#pragma once

#include <string>

namespace game {

class IEncryption {
  public:
    virtual ~IEncryption() = default;
    virtual std::string Encrypt(const std::string& plainText, const std::string& password) = 0;
    // False, with `plainText` emptied, when `cipherText` cannot be decrypted.
    virtual bool TryDecrypt(const std::string& cipherText, const std::string& password,
                            std::string& plainText) = 0;
};

}  // namespace game
