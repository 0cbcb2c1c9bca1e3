// DES in CBC mode with PKCS#7 padding (the cipher over nettle, the padding ours). DES is weak: this
// serves only to keep stored entries from being read or edited casually, never to protect secrets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/bytes.hpp"

namespace engine {

class DesCbc {
  public:
    static constexpr size_t kBlockSize = 8;
    using Key = std::array<uint8_t, 8>;
    using Iv = std::array<uint8_t, 8>;

    // False for the weak and semi-weak DES keys, which the cipher refuses. Parity bits are ignored.
    static bool IsUsableKey(const Key& key);
    // Pads with PKCS#7 (always 1 to 8 bytes) and encrypts; nullopt only for an unusable key.
    static std::optional<Bytes> Encrypt(const Key& key, const Iv& iv, std::span<const uint8_t> plain);
    // Decrypts and removes the padding; nullopt for an unusable key, a length that is not a positive
    // multiple of 8, or padding that is not valid PKCS#7 (the usual sign of a wrong key or an edit).
    static std::optional<Bytes> Decrypt(const Key& key, const Iv& iv, std::span<const uint8_t> cipher);
};

}  // namespace engine
