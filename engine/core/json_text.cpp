#include "engine/core/json_text.hpp"

namespace engine {

nlohmann::json ParseJsonText(std::string_view text) noexcept {
    try {
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    } catch (...) {
        // Out-of-range numbers, and whatever a later version of the library adds.
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

}  // namespace engine
