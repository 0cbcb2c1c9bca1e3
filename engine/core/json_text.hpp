// Reading JSON text that may be damaged. The library throws for some faults even when told not to
// (a number too large for a double), so every reader of outside text parses through here.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// The parsed value; a discarded value (is_discarded()) for anything that is not JSON text. Never throws.
nlohmann::json ParseJsonText(std::string_view text) noexcept;

}  // namespace engine
