// The process environment, read here only. Desktop runs may set variables; an Android app is started
// without any of ours, so every caller keeps a default of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Environment {
  public:
    // The variable's value; nullopt when it is unset or empty.
    static std::optional<std::string> Get(std::string_view name);
};

}  // namespace engine
