// Everything the game ships: scene recipes and templates, registered by name.
#pragma once

#include <string>

namespace content {

// Registers every scene recipe and template (idempotent).
void RegisterAll();
// The scene the game starts from.
std::string FirstScene();

}  // namespace content
