// The sound service: interface sounds (click, tap) on one player, background music, routing of other
// sources to the three volume channels, the channels' levels and their stored values, mute, the
// factories of blended players, and the sound catalogue of the sound-debug reload.
//
// Channels: exposed parameters of `mainMixer` in decibels, stored as floats under the same keys:
// "GUIVol" (group "GUI", default 0), "AnimalVol" ("Animals", 0), "EnvVol" ("Env", read as +8 at start).
// What a template leaves unset the service makes at creation: the mixer "Master" → "GUI", "Animals",
// "Env" with those parameters, and the players GuiSource, EnvSource, EnvNextSource (both looping) and
// AnimalSource as child objects routed to their groups. Clips (clickSound, tapSound) are content; an
// unset clip plays nothing.
//
// Music level by track, every frame: a clip on EnvSource whose name begins with "In-game" plays at
// volume 1.0 on both background players, any other clip at 0.1 (SwitchBackground applies it at once).
//
// Catalogue (ReloadXML): Sounds/Sound[_<scene>][_<language>].xml read with UtilsS::ReadFile; a file over
// kMaxCatalogueBytes is refused; a "Sufix" range of more than kMaxVariants, a number that does not parse
// (NaN and infinities included), a missing required attribute or a "Sufix" without "-" stops the read
// there (groups completed before it stay; one error line names the file and the fault).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/routine.hpp"
#include "game/core/Singleton.hpp"

namespace game {

class AudioSourceWithBlend;
class AudioMultiSourceWithBlend;

class SoundController : public Singleton<SoundController> {
    ENGINE_COMPONENT(SoundController)
  public:
    // One playable variant of the catalogue.
    struct SoundInfo {
        std::shared_ptr<engine::AudioClip> audioClip;  // none when the resource was not found
        std::string myName;                            // base name + suffix, below "Sounds/"
        int soundSet = 0;
        float blend = 0;     // fade factor at the end or replacement; negative: no cross-fade
        float blendIn = -1;  // fade factor at the start; -1: not given
        bool isloop = false;
        bool isEndOnIdle = false;
        float delay = 0;     // seconds
        float duration = 0;  // > 0: fades out this long after it started

        SoundInfo() = default;
        SoundInfo(std::shared_ptr<engine::AudioClip> clip, std::string name, int set, float blend_,
                  float blendIn_, bool loop, float delay_, bool endOnIdle, float duration_)
            : audioClip(std::move(clip)),
              myName(std::move(name)),
              soundSet(set),
              blend(blend_),
              blendIn(blendIn_),
              isloop(loop),
              isEndOnIdle(endOnIdle),
              delay(delay_),
              duration(duration_) {}
    };
    using SoundPtr = std::shared_ptr<SoundInfo>;
    // What the queries hand out: records the catalogue keeps (callers must not change them).
    using SoundRef = std::shared_ptr<const SoundInfo>;
    using SoundQueue = std::vector<SoundRef>;

    struct GroupAnimSoundData {
        std::vector<SoundPtr> soundsByAnim;              // alternatives of the single sound
        std::vector<std::vector<SoundPtr>> queueByAnim;  // blend parts in file order, each its variants
        float queueDelay = 0;                            // the blend's "TimeShift"
    };
    struct GroupSoundData {
        std::map<std::string, GroupAnimSoundData> sounds;  // by animation name
    };

    static constexpr const char* kGuiVolKey = "GUIVol";
    static constexpr const char* kAnimalVolKey = "AnimalVol";
    static constexpr const char* kEnvVolKey = "EnvVol";
    static constexpr size_t kMaxCatalogueBytes = 8u << 20;
    static constexpr int kMaxVariants = 1000;

    // Settings.
    std::shared_ptr<engine::AudioMixerGroup> GuiMixer;
    std::shared_ptr<engine::AudioMixerGroup> EnvMixer;
    std::shared_ptr<engine::AudioMixerGroup> AnimalMixer;
    std::shared_ptr<engine::AudioMixer> mainMixer;
    engine::Ref<engine::AudioSource> GuiSource;
    engine::Ref<engine::AudioSource> EnvSource;
    engine::Ref<engine::AudioSource> EnvNextSource;
    engine::Ref<engine::AudioSource> AnimalSource;
    std::string audioSourceWithBlendTemplate;  // template path; "" = none
    std::string multiSourceWithBlendTemplate;  // template path; "" = none
    std::shared_ptr<engine::AudioClip> clickSound;
    std::shared_ptr<engine::AudioClip> tapSound;

    // The catalogue.
    std::map<std::string, GroupSoundData> soundsByAnimal;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> loadedClips;
    std::map<std::string, std::string> loadedScenes;
    std::string pathToSoundFolder;  // <data folder>/Sounds/
    int debugCount = 0;

    void AfterInitInstance() override {}

    // Playback.
    void PlayClick();
    void PlayTap();
    // blend false: on EnvSource; true: on EnvNextSource. No fading. A path is a resource path ("" plays
    // nothing).
    void SwitchBackground(const std::string& clipPath, bool blend);
    void SwitchBackground(std::shared_ptr<engine::AudioClip> backgroundClip, bool blend);

    // Routing and factories.
    void SetToGuiMixerGroup(engine::AudioSource* audio);
    void SetToEnvMixerGroup(engine::AudioSource* audio);
    void SetToAnimalMixerGroup(engine::AudioSource* audio);
    // A new source on holder with the default output (mixerName is accepted and not used).
    engine::AudioSource* CreateAudioSource(engine::GameObject* holder, const std::string& mixerName);
    // A copy of the blended-player template under tr, both channels on AnimalMixer; nullptr without one.
    AudioSourceWithBlend* GenAudioSourceWithBlend(engine::Transform* tr);
    AudioMultiSourceWithBlend* GenMultiAudioSourceWithBlend(engine::Transform* tr);

    // Volumes in decibels: set the parameter and store the value.
    void SetGUIPower(float power);
    void SetAnimalPower(float power);
    void SetEnvPower(float power);
    // Mixer only, nothing stored; nothing without a mixer.
    void TurnOffVolume();
    void TurnOnVolume();
    void TurnOffSound();
    void TurnOnSound();
    // Mute remembers the stored levels and silences all three; UnMute puts the remembered ones back.
    void Mute();
    void UnMute();
    bool isMute() const { return isMute_; }
    float c1 = 0, c2 = 0, c3 = 0;

    // Catalogue.
    void ReloadXML(const std::string& sceneName = "");
    void ReloadAllSoundsFromDisk();
    engine::Routine loadSound(SoundPtr sInfo);
    bool HaveSounds(const std::string& animalName) const;
    SoundRef GetSounds(const std::string& animalName, const std::string& animationName) const;
    // The single sound, plus the blend appended to queueSound (then sorted by delay); queueDelay = the
    // blend's time shift. Unknown group or animation: nothing, and the list is untouched.
    SoundRef GetSounds(const std::string& animalName, const std::string& animationName,
                       SoundQueue& queueSound, float& queueDelay) const;
    // Reads one catalogue text (what ReloadXML does with the file's text); false when it stopped early.
    bool ReadCatalogue(const std::string& text, const std::string& source);

    // The default mixer: "Master" → "GUI", "Animals", "Env", exposing "GUIVol", "AnimalVol", "EnvVol".
    static std::shared_ptr<engine::AudioMixer> CreateDefaultMixer();
    // A clip by resource path, without a warning when it does not exist (nullptr then).
    static std::shared_ptr<engine::AudioClip> LoadClipIfExists(const std::string& resourcePath);
    // "file://" address of a local file (made absolute, special characters escaped).
    static std::string FileUrl(const std::string& path);

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

  private:
    void BuildMissingParts();
    void SetParam(const char* name, float db);
    void SetPower(const char* key, float power);
    void ApplyTrackLevel();

    bool isMute_ = false;
    bool activatedOnce_ = false;
};

}  // namespace game
