/*
 * Creates a set of sources on its own object at the first activation, and PlaySound later gives
 * one of them a random clip and a random delay. The sources have to be built first, since
 * PlaySound ignores an index outside soundSources.
 */
#include "game/sound/BackSplitSounds.hpp"

#include "engine/core/random.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

void BackSplitSounds::OnActivate() {
    if (built_) return;
    built_ = true;
    Build();
}

void BackSplitSounds::Build() {
    if (soundSources.empty()) {
        SoundController* sound = SoundController::Instance();
        for (int i = 0; i < maxAllowedSounds; ++i) {
            AudioChain chain;
            chain.audioSource = gameObject().AddComponent<engine::AudioSource>();
            if (sound) sound->SetToEnvMixerGroup(chain.audioSource.get());
            soundSources.push_back(chain);
        }
    }
    // A negative count is taken as 0 and stops all sources; with 5 sources and a count of 3,
    // indexes 3 and 4 are stopped.
    for (size_t i = sounds < 0 ? 0 : static_cast<size_t>(sounds); i < soundSources.size(); ++i)
        if (engine::AudioSource* s = soundSources[i].audioSource.get()) s->Stop();
}

void BackSplitSounds::PlaySound(int index) {
    if (index < 0 || static_cast<size_t>(index) >= soundSources.size() || soundsPool.empty()) return;
    AudioChain& chain = soundSources[static_cast<size_t>(index)];
    engine::AudioSource* s = chain.audioSource.get();
    if (!s) return;
    s->Stop();
    int n = static_cast<int>(soundsPool.size());
    int a = engine::Random::Range(0, n);
    // Moves on to the next clip and wraps at the end: in a pool of 4, a repeated 3 becomes 0. A
    // pool of one clip keeps 0.
    if (soundsPool[static_cast<size_t>(a)] == s->clip()) a = (a + 1) % n;
    chain.delay = engine::Random::Range(delayRange.x, delayRange.y);
    chain.chainID = 0;
    chain.chainLenght = engine::Random::Range(1, maxAudioChainlength);
    s->SetClip(soundsPool[static_cast<size_t>(a)]);
    s->loop = true;
    s->PlayDelayed(chain.delay);
}

}  // namespace game
