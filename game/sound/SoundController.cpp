#include "game/sound/SoundController.hpp"

namespace game {

void SoundController::SwitchBackground(const std::string& clip, bool) { background_ = clip; }

}  // namespace game
