/*
 * Runs a blend against one clock, soundTime. PlayNextMultiSource starts the parts already due,
 * fades out the leftover players and keeps the later parts queued; OnFrame then advances the
 * clock, starts parts as they fall due and moves finished players from activeMixers to freeMixers
 * for reuse. The queue has to arrive sorted by delay, because both methods look only at its front.
 */
#include "game/sound/AudioMultiSourceWithBlend.hpp"

#include "engine/time/time.hpp"

namespace game {

void AudioMultiSourceWithBlend::Start(AudioSourceWithBlend& player, const SoundController::SoundInfo& part) {
    player.PlayNextSound(part.audioClip, 0, part.isloop, part.blend, part.blendIn, part.duration);
}

AudioSourceWithBlend* AudioMultiSourceWithBlend::AddMixer() {
    SoundController* sound = SoundController::Instance();
    AudioSourceWithBlend* m = sound ? sound->GenAudioSourceWithBlend(&transform()) : nullptr;
    if (m) mixers.emplace_back(m);
    return m;
}

void AudioMultiSourceWithBlend::PlayNextMultiSource(SoundController::SoundQueue soundQueue,
                                                    float queueDelay) {
    soundQueueCache = std::move(soundQueue);
    // Later code dereferences queued parts without a check, so null entries go first.
    std::erase(soundQueueCache, nullptr);
    usedMixerCount = 0;
    // A queueDelay of 2 sets the clock to -2, so a part with delay 0 waits 2 s; -1.5 sets it to
    // 1.5, and parts with delays up to 1.5 start now.
    soundTime = -static_cast<double>(queueDelay);
    activeMixers.clear();
    size_t started = 0;
    while (started < soundQueueCache.size() && soundQueueCache[started]->delay <= soundTime) {
        const auto& part = *soundQueueCache[started++];
        AudioSourceWithBlend* player = static_cast<size_t>(usedMixerCount) < mixers.size()
                                           ? mixers[static_cast<size_t>(usedMixerCount)].get()
                                           : nullptr;
        if (!player) player = AddMixer();
        // The part was already counted in started, so it is dropped here and not retried in
        // OnFrame.
        if (!player) continue;
        ++usedMixerCount;
        Start(*player, part);
        if (soundTime > 0) player->SetPointerOnTimeLine(static_cast<float>(soundTime));
        activeMixers.emplace_back(player);
    }
    soundQueueCache.erase(soundQueueCache.begin(), soundQueueCache.begin() + static_cast<long>(started));
    freeMixers.clear();
    for (size_t i = static_cast<size_t>(usedMixerCount); i < mixers.size(); ++i) {
        AudioSourceWithBlend* m = mixers[i].get();
        if (!m) continue;
        m->FadeOut(2);  // fast: blendFix = blendFactor * 2
        freeMixers.emplace_back(m);
    }
}

void AudioMultiSourceWithBlend::OnFrame() {
    // mixerCached is scratch space for the players still sounding; the swap below makes it the
    // active list. References to destroyed players drop out of both lists.
    mixerCached.clear();
    for (auto& ref : activeMixers) {
        AudioSourceWithBlend* m = ref.get();
        if (!m) continue;
        if (m->isSoundPlayed())
            mixerCached.push_back(ref);
        else
            freeMixers.push_back(ref);
    }
    activeMixers.swap(mixerCached);
    soundTime += engine::Time::deltaTime();
    while (!soundQueueCache.empty() && soundTime >= soundQueueCache.front()->delay) {
        // Holds its own reference, because the queue's entry is erased before the part is used.
        const SoundController::SoundRef part = soundQueueCache.front();
        soundQueueCache.erase(soundQueueCache.begin());
        AudioSourceWithBlend* player = nullptr;
        // Free entries may refer to players destroyed since, so it pops until one is alive.
        while (!player && !freeMixers.empty()) {
            player = freeMixers.back().get();
            freeMixers.pop_back();
        }
        if (!player) player = AddMixer();
        if (!player) continue;
        activeMixers.emplace_back(player);
        Start(*player, *part);
    }
}

}  // namespace game
