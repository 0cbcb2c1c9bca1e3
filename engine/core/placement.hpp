// Where things are drawn: a number that moves whenever anything deciding a place on screen changes (a
// pose, the object tree, an interface rectangle or canvas, the screen's size). While it stands still every
// world matrix and interface rectangle is what it was, so what was worked out from them can be kept
// without being asked again.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
inline uint64_t g_placementEpoch = 1;  // the game runs on one thread
}  // namespace detail

inline uint64_t PlacementEpoch() {
    return detail::g_placementEpoch;
}
inline void PlacementChanged() {
    ++detail::g_placementEpoch;
}

}  // namespace engine
