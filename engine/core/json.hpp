// The whole JSON library, for the files that make or read JSON values (headers that only pass one along
// take engine/core/json_fwd.hpp).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.hpp"
