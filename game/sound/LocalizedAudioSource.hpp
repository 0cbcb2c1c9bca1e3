// A source that plays the clip of the language in use: for a clip name X it loads the resource
// X + "_" + language, else X + "_" + the base language ("English"), else leaves the source empty.
// Names are resource paths ("Sounds/Names/Taxi_name"); a clip already on the source at creation is
// looked up by its resource path.
#pragma once

#include <memory>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"

namespace game {

class LocalizedAudioSource : public engine::Component {
    ENGINE_COMPONENT(LocalizedAudioSource)
  public:
    engine::Ref<engine::AudioSource> myAudioSource;

    // The clip of engSoundName in the current language, else in the base language; nullptr when neither
    // exists. Loaded once and kept, so asking early makes the later ask cheap.
    static std::shared_ptr<engine::AudioClip> ClipFor(const std::string& engSoundName);
    void CheckLocalization(const std::string& engSoundName);
    // Uses the name of the source's object; nothing without a source.
    void CheckLocalization(engine::AudioSource* baseClip);
    void PlayClip(const std::string& clipName);

  protected:
    void OnCreate() override;
};

}  // namespace game
