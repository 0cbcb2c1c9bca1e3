/*
 * Looks up environment variables, copying the name first because getenv needs terminated text.
 */
#include "engine/platform/environment.hpp"

#include <cstdlib>

namespace engine {

std::optional<std::string> Environment::Get(std::string_view name) {
    const char* v = std::getenv(std::string(name).c_str());
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

}  // namespace engine
