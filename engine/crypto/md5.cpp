/*
 * Hashes a text in one go with nettle and can spell the digest out in hexadecimal.
 */
#include "engine/crypto/md5.hpp"

#include <nettle/md5.h>

namespace engine {

Md5::Digest Md5::Of(std::string_view data) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, data.size(), reinterpret_cast<const uint8_t*>(data.data()));
    Digest out{};
    md5_digest(&ctx, out.size(), out.data());
    return out;
}

std::string Md5::Hex(std::string_view data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    Digest d = Of(data);
    std::string out;
    out.reserve(d.size() * 2);
    for (uint8_t b : d) {
        // The high half of the byte goes first, so 0xa7 becomes "a7".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

}  // namespace engine
