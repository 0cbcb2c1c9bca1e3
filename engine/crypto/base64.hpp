// Standard Base64 (RFC 4648 alphabet, "=" padding) over nettle. Decoding is strict: no whitespace, no
// characters outside the alphabet, exact padding and zero bits in the unused tail.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.hpp"

namespace engine {

class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> data);
    static std::string Encode(std::string_view text) {
        return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // nullopt for anything that is not canonical Base64 (the empty text decodes to no bytes).
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace engine
