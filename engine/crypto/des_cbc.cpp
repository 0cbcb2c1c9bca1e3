/*
 * Encrypts and decrypts byte strings with DES in CBC mode through nettle. Each call sets up its
 * own cipher context, and failures come back as nullopt. Encrypt appends the padding that Decrypt
 * checks and strips.
 */
#include "engine/crypto/des_cbc.hpp"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace engine {

namespace {

bool SetKey(des_ctx& ctx, const DesCbc::Key& key) {
    // nettle returns 0 for a weak key.
    return des_set_key(&ctx, key.data()) != 0;
}

void EncryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

}  // namespace

bool DesCbc::IsUsableKey(const Key& key) {
    des_ctx ctx;
    return SetKey(ctx, key);
}

std::optional<Bytes> DesCbc::Encrypt(const Key& key, const Iv& iv, std::span<const uint8_t> plain) {
    des_ctx ctx;
    if (!SetKey(ctx, key)) return std::nullopt;
    // Never 0: 5 bytes get 3 more, and 8 bytes get a whole extra block, so Decrypt can read the
    // last byte as the padding length in every case.
    size_t pad = kBlockSize - plain.size() % kBlockSize;
    Bytes buf(plain.begin(), plain.end());
    buf.insert(buf.end(), pad, static_cast<uint8_t>(pad));
    // The CBC helper advances the IV it is given; the caller's stays untouched.
    Iv chain = iv;
    cbc_encrypt(&ctx, &EncryptBlocks, kBlockSize, chain.data(), buf.size(), buf.data(), buf.data());
    return buf;
}

std::optional<Bytes> DesCbc::Decrypt(const Key& key, const Iv& iv, std::span<const uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    des_ctx ctx;
    if (!SetKey(ctx, key)) return std::nullopt;
    Bytes buf(cipher.size());
    Iv chain = iv;
    cbc_decrypt(&ctx, &DecryptBlocks, kBlockSize, chain.data(), cipher.size(), buf.data(), cipher.data());
    uint8_t pad = buf.back();
    // The upper bound also keeps the subtractions below from wrapping round, as buf holds at least
    // 8 bytes.
    if (pad == 0 || pad > kBlockSize) return std::nullopt;
    for (size_t i = buf.size() - pad; i < buf.size(); ++i)
        if (buf[i] != pad) return std::nullopt;
    buf.resize(buf.size() - pad);
    return buf;
}

}  // namespace engine
