// A background layer of ambience: a few sources on the object, routed to the music channel, each
// playing a clip drawn from a pool (never the same clip twice in a row when the pool has another),
// looping, after a random delay. Only the first `sounds` sources may keep sounding.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class BackSplitSounds : public engine::Component {
    ENGINE_COMPONENT(BackSplitSounds)
  public:
    struct AudioChain {
        engine::Ref<engine::AudioSource> audioSource;
        float volumeByDuration = 0.9f;
        int chainID = 0;
        int chainLenght = 3;
        float delay = 0;
    };

    std::vector<std::shared_ptr<engine::AudioClip>> soundsPool;
    int sounds = 3;
    int maxAllowedSounds = 5;
    int maxAudioChainlength = 5;
    engine::Vec2 delayRange{1, 3};
    std::vector<AudioChain> soundSources;

    // Creates the sources (when there are none yet) and stops those from index `sounds` on.
    void Build();
    // Starts a new pool clip on source `index` after a random delay; nothing for a bad index or an
    // empty pool.
    void PlaySound(int index);

  protected:
    void OnActivate() override;

  private:
    bool built_ = false;
};

}  // namespace game
