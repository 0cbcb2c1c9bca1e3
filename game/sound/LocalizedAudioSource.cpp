/*
 * Replaces the clip on a source with its recording in the current language. The public calls end
 * in ClipFor, which does the lookup, and CheckLocalization puts its result on the source.
 */
#include "game/sound/LocalizedAudioSource.hpp"

#include "game/localization/LocalizationController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

void LocalizedAudioSource::OnCreate() {
    myAudioSource = gameObject().GetComponent<engine::AudioSource>();
    engine::AudioSource* s = myAudioSource.get();
    // The name serves as the lookup key only for a clip that has no path.
    if (s && s->clip()) CheckLocalization(s->clip()->path().empty() ? s->clip()->name() : s->clip()->path());
}

std::shared_ptr<engine::AudioClip> LocalizedAudioSource::ClipFor(const std::string& engSoundName) {
    LocalizationController* loc = LocalizationController::Instance();
    // Without a controller the language stays empty, so only the "_English" recording is tried.
    std::string lang = loc ? loc->systemLang_str : std::string();
    std::string base = loc ? loc->baseLang : std::string("English");
    std::shared_ptr<engine::AudioClip> clip;
    if (!lang.empty()) clip = SoundController::LoadClipIfExists(engSoundName + "_" + lang);
    if (!clip) clip = SoundController::LoadClipIfExists(engSoundName + "_" + base);
    return clip;
}

void LocalizedAudioSource::CheckLocalization(const std::string& engSoundName) {
    engine::AudioSource* s = myAudioSource.get();
    if (!s) return;
    // A null result is set too, so a sound without a recording clears the previous clip instead of
    // repeating it.
    s->SetClip(ClipFor(engSoundName));
}

void LocalizedAudioSource::CheckLocalization(engine::AudioSource* baseClip) {
    if (baseClip) CheckLocalization(baseClip->gameObject().name);
}

void LocalizedAudioSource::PlayClip(const std::string& clipName) {
    CheckLocalization(clipName);
    if (engine::AudioSource* s = myAudioSource.get()) s->Play();
}

}  // namespace game
