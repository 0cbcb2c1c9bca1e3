// Runs the game: builds the engine from the options, starts the first scene and steps frames,
// feeding the script and writing screenshots and dumps, until quit or the frame limit.
#pragma once

#include "app/options.hpp"

namespace app {

// Returns the process exit status.
int Run(const Options& options);

}  // namespace app
