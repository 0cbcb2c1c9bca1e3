/*
 * Calls readRig for the next index each frame until rigCount is reached; with no reader set, the
 * index stays put.
 */
#include "game/boot/RigWarmUp.hpp"

namespace game {

void RigWarmUp::OnFrame() {
    if (next_ < rigCount && readRig) readRig(next_++);
}

}  // namespace game
