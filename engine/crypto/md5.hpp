// MD5 digests (over nettle). Used for key names, never for anything that needs collision resistance.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
  public:
    using Digest = std::array<uint8_t, 16>;
    // The 16-byte digest of `data`.
    static Digest Of(std::string_view data);
    // The digest as 32 lowercase hexadecimal digits, in digest order.
    static std::string Hex(std::string_view data);
};

}  // namespace engine
