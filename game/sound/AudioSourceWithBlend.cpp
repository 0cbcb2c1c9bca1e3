/*
 * Runs the cross-fade as a small state machine. PlayNextSound puts the clip on a channel and turns
 * updating_ on; OnFrame then moves both volumes through Step until the outgoing channel is quiet
 * and the two references swap. An expired duration or a call to FadeOut sets isFadeOut, which
 * takes precedence over the cross-fade and lowers both channels together.
 */
#include "game/sound/AudioSourceWithBlend.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::AudioSource;

void AudioSourceWithBlend::BuildTemplate(engine::GameObject& root) {
    auto* b = root.AddComponent<AudioSourceWithBlend>();
    b->mainSource = root.AddComponent<AudioSource>();
    b->otherSource = root.AddComponent<AudioSource>();
}

void AudioSourceWithBlend::OnCreate() {
    for (AudioSource* s : {mainSource.get(), otherSource.get()}) {
        if (!s) continue;
        s->loop = true;
        s->output = outPutMixer;
    }
}

void AudioSourceWithBlend::PlayNextSound(std::shared_ptr<engine::AudioClip> nextSound, float delay,
                                         bool isLoop, float blend, float blendIn, float duration_) {
    duration = duration_;
    playTime = 0;
    isFadeOut = false;
    AudioSource* main = mainSource.get();
    AudioSource* other = otherSource.get();
    if (blend >= 0) {
        // With nothing sounding, the volumes are reset to the start of a fade, so the new clip
        // rises from 0 whatever an earlier sound left behind.
        if (main && other && !main->isPlaying()) {
            main->volume = maxVolume;
            other->volume = 0;
        }
        if (other) {
            other->SetClip(std::move(nextSound));
            other->loop = isLoop;
            other->PlayDelayed(delay);
        }
    } else if (main) {
        main->SetClip(std::move(nextSound));
        main->loop = isLoop;
        main->volume = maxVolume;
        main->PlayDelayed(delay);
    }
    updating_ = true;
    // Kept for later: it is the fade speed used when the duration runs out, or when FadeOut gets
    // no positive speed.
    blendOut = blend;
    blendFix = blendFactor * blendIn;
}

void AudioSourceWithBlend::SetPointerOnTimeLine(float timePoint) {
    AudioSource* other = otherSource.get();
    if (!other || !other->clip()) return;
    // Stops 1 ms short of the end, so a 2 s clip asked for 5 s is placed at 1.999 s.
    double last = other->clip()->length() - 0.001;
    other->SetTime(std::min(static_cast<double>(timePoint), last));
}

void AudioSourceWithBlend::FadeOut(float fadeOutBlend) {
    blendFix = blendFactor * (fadeOutBlend > 0 ? fadeOutBlend : blendOut);
    updating_ = true;
    isFadeOut = true;
}

void AudioSourceWithBlend::StopAudio() {
    updating_ = false;
    if (AudioSource* m = mainSource.get()) m->Stop();
    if (AudioSource* o = otherSource.get()) o->Stop();
}

namespace {
// Sounding, or not started yet (position 0 or less; isPlaying also covers a delayed start), so that a
// part about to begin is not taken for a finished one.
bool PlayingOrAboutTo(const AudioSource& s) {
    return s.isPlaying() || s.time() <= 0;
}
}  // namespace

bool AudioSourceWithBlend::isSoundPlayed() const {
    AudioSource* main = mainSource.get();
    if (main && main->clip() && PlayingOrAboutTo(*main)) return true;
    AudioSource* other = otherSource.get();
    if (!other || !other->clip()) return false;
    return PlayingOrAboutTo(*other);
}

float AudioSourceWithBlend::Step(float v, float target) const {
    // Reached for an unset blendIn of -1, for example, which makes blendFix negative.
    if (blendFix <= 0) return target;
    // With blendFactor 0.15, blendIn 1 and a frame of 1/60 s, k is 0.15, so a volume of 1 heading
    // for 0 becomes 0.85. The clamp stops a long frame from overshooting.
    float k = engine::Clamp01(blendFix * engine::FrameSixtieths(engine::Time::deltaTime()));
    return v + (target - v) * k;
}

void AudioSourceWithBlend::OnFrame() {
    if (!updating_) return;
    AudioSource* main = mainSource.get();
    AudioSource* other = otherSource.get();
    if (!main || !other) {
        updating_ = false;
        return;
    }
    if (duration > 0) {
        playTime += static_cast<float>(engine::Time::deltaTime());
        if (playTime >= duration) {
            playTime = 0;
            // Marks the time limit as used, so the fade starts once; a later PlayNextSound sets a
            // new limit.
            duration = -1;
            blendFix = blendFactor * blendOut;
            isFadeOut = true;
        }
    }
    if (isFadeOut) {
        main->volume = Step(main->volume, 0);
        other->volume = Step(other->volume, 0);
        // Each step covers only a fraction of what is left and would never quite reach 0, so a
        // small threshold ends the fade.
        if (main->volume <= 0.05f && other->volume <= 0.05f) {
            main->volume = other->volume = 0;
            isFadeOut = false;
            main->Stop();
            other->Stop();
            double at = other->time();
            main->SetClip(other->clip());
            main->SetTime(at);
            main->loop = other->loop;
            other->SetClip(nullptr);
            updating_ = false;
        }
    } else if (other->clip()) {
        main->volume = Step(main->volume, 0);
        other->volume = Step(other->volume, maxVolume);
        if (main->volume <= 0.075f) {
            // Swaps the references and the local pointers together; the lines below rely on main
            // being the new clip's channel and other the outgoing one.
            std::swap(mainSource, otherSource);
            std::swap(main, other);
            main->volume = maxVolume;
            other->volume = 0;
            other->Stop();
            other->SetClip(nullptr);
            // Per-frame work continues after the swap only while a time limit still has to be
            // counted.
            updating_ = duration > 0;
        }
    }
}

}  // namespace game
