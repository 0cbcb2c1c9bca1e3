// The version the build was made as: the project's version and the commit (cmake/version.cmake writes
// the definition at every build).
#pragma once

namespace app {

// "0.1.0 (commit 1a2b3c4d5e6f)"; the commit is "unknown" outside a git checkout.
const char* VersionText();

}  // namespace app
