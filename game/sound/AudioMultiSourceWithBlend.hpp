// Plays a sound blend from the catalogue: its parts start at staggered times (each part's delay, after
// the blend's time shift) on a pool of blended players that grows on demand and is reused, never
// destroyed. Players come from SoundController.GenAudioSourceWithBlend; without its template a part
// has no player and is skipped.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/sound/AudioSourceWithBlend.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

class AudioMultiSourceWithBlend : public engine::Component {
    ENGINE_COMPONENT(AudioMultiSourceWithBlend)
  public:
    std::vector<engine::Ref<AudioSourceWithBlend>> mixers;
    std::vector<engine::Ref<AudioSourceWithBlend>> freeMixers;
    std::vector<engine::Ref<AudioSourceWithBlend>> activeMixers;
    std::vector<engine::Ref<AudioSourceWithBlend>> mixerCached;
    SoundController::SoundQueue soundQueueCache;  // parts not started yet, by delay
    double soundTime = 0;                         // the blend clock, seconds
    int usedMixerCount = 0;

    // queueDelay > 0 delays the whole blend; < 0 starts it that far in.
    void PlayNextMultiSource(SoundController::SoundQueue soundQueue, float queueDelay);
    AudioSourceWithBlend* AddMixer();

  protected:
    void OnFrame() override;

  private:
    static void Start(AudioSourceWithBlend& player, const SoundController::SoundInfo& part);
};

}  // namespace game
