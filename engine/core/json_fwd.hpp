// The JSON value type by name only, for headers that pass one along without building it (the full library
// is large: only the files that make or read JSON include engine/core/event_log.hpp or <nlohmann/json.hpp>).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
