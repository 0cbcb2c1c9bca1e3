// Something lying over a tappable object that takes its taps until it is gone: a hide-and-seek plate
// over a vehicle. The covered object knows it by this contract alone, not by the plate's feature.
#pragma once

#include "game/input/TappedObject.hpp"

namespace game {

class TapCover : public TappedObject {
  public:
    // Fallen (tapped away): it no longer covers anything.
    virtual bool WasTapped() const = 0;
    // It still keeps plates of its own on top, so the next tap goes to it again.
    virtual bool HasTopPlates() const = 0;
};

}  // namespace game
