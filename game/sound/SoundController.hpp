// The sound service: interface sounds, background music and the volume channels. It starts with what
// the scene flow needs and grows with the sound catalogue and channels.
#pragma once

#include <string>

#include "game/core/Singleton.hpp"

namespace game {

class SoundController : public Singleton<SoundController> {
    ENGINE_COMPONENT(SoundController)
public:
    void AfterInitInstance() override {}
    // Makes clip (a resource path) the background music; blend cross-fades from the current track.
    void SwitchBackground(const std::string& clip, bool blend);
    void PlayClick() {}
    void PlayTap() {}
    const std::string& currentBackground() const { return background_; }

private:
    std::string background_;
};

}  // namespace game
