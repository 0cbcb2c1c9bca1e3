#include "engine/crypto/base64.hpp"

#include <nettle/base64.h>

namespace engine {

namespace {

int AlphabetIndex(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// nettle's decoder skips whitespace and does not insist on canonical tails, so the shape is checked here.
bool IsCanonical(std::string_view s) {
    if (s.size() % 4 != 0) return false;
    size_t pad = 0;
    if (!s.empty() && s.back() == '=') pad = (s.size() >= 2 && s[s.size() - 2] == '=') ? 2 : 1;
    size_t body = s.size() - pad;
    for (size_t i = 0; i < body; ++i)
        if (AlphabetIndex(s[i]) < 0) return false;
    if (pad > 0) {
        // The last character before the padding may only carry bits that belong to real bytes.
        int last = AlphabetIndex(s[body - 1]);
        int unusedMask = pad == 1 ? 0x03 : 0x0f;
        if (last & unusedMask) return false;
    }
    return true;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
    // base64_encode_raw writes exactly the encoded length and no terminator.
    std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    if (!data.empty()) base64_encode_raw(out.data(), data.size(), data.data());
    return out;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (!IsCanonical(text)) return std::nullopt;
    Bytes out(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t written = out.size();
    if (!text.empty() && !base64_decode_update(&ctx, &written, out.data(), text.size(), text.data()))
        return std::nullopt;
    if (!base64_decode_final(&ctx)) return std::nullopt;
    out.resize(text.empty() ? 0 : written);
    return out;
}

}  // namespace engine
