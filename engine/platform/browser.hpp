// Opening an http(s) address in the system's browser, never through a shell. Headless runs only
// record the "app" open_url event; a window run records it and hands the address to the desktop.
#pragma once

#include <string_view>

namespace engine {

class Browser {
  public:
    // An absolute http:// or https:// address with a host, at most 2048 bytes, made only of the
    // characters an address may hold (no spaces, control or non-ASCII bytes; "%" with two hex digits).
    static bool IsOpenableUrl(std::string_view url);
    // False, with a warning, for an address that is not openable or that the desktop refused.
    static bool OpenURL(std::string_view url);
};

}  // namespace engine
