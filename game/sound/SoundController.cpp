/*
 * Owns the mixer levels, the shared sources and the sound catalogue. Creation fills in whatever
 * mixer, groups and sources were not assigned, and the first activation applies the saved levels.
 * ReloadXML chooses a catalogue file and ReadCatalogue turns it into soundsByAnimal, from which
 * GetSounds draws random variants by character and animation. ReloadAllSoundsFromDisk later
 * replaces the clips inside those same entries, so holders of a SoundRef see the new clip.
 */
#include "game/sound/SoundController.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/resources.hpp"
#include "engine/xml/xml.hpp"
#include "game/core/UtilsS.hpp"
#include "game/sound/AudioMultiSourceWithBlend.hpp"
#include "game/sound/AudioSourceWithBlend.hpp"

namespace game {

using engine::AudioClip;
using engine::AudioSource;

// ---- creation and levels ----

std::shared_ptr<engine::AudioMixer> SoundController::CreateDefaultMixer() {
    auto m = std::make_shared<engine::AudioMixer>("MainMixer");
    m->AddGroup("Master");
    m->AddGroup("GUI", "Master");
    m->AddGroup("Animals", "Master");
    m->AddGroup("Env", "Master");
    // The exposed parameter names double as preference keys, so one constant serves both the mixer
    // and the store.
    m->ExposeVolume(kGuiVolKey, "GUI");
    m->ExposeVolume(kAnimalVolKey, "Animals");
    m->ExposeVolume(kEnvVolKey, "Env");
    return m;
}

void SoundController::OnCreate() {
    pathToSoundFolder = engine::Files::dataPath() + "/Sounds/";
    BuildMissingParts();
    Singleton<SoundController>::OnCreate();
}

void SoundController::BuildMissingParts() {
    // Only empty fields are filled, so parts assigned beforehand are kept. The order matters:
    // groups are looked up in the mixer, and the sources below are routed to those groups.
    if (!mainMixer) mainMixer = CreateDefaultMixer();
    if (!GuiMixer) GuiMixer = mainMixer->FindGroup("GUI");
    if (!AnimalMixer) AnimalMixer = mainMixer->FindGroup("Animals");
    if (!EnvMixer) EnvMixer = mainMixer->FindGroup("Env");
    auto make = [this](const char* name, const std::shared_ptr<engine::AudioMixerGroup>& group, bool loop) {
        // Each source sits on its own child object, so it moves and goes away with the controller.
        engine::GameObject* go = engine::GameObject::Create(name, &transform());
        AudioSource* s = go->AddComponent<AudioSource>();
        s->output = group;
        s->loop = loop;
        return s;
    };
    if (!GuiSource) GuiSource = make("GuiSource", GuiMixer, false);
    if (!EnvSource) EnvSource = make("EnvSource", EnvMixer, true);
    if (!EnvNextSource) EnvNextSource = make("EnvNextSource", EnvMixer, true);
    if (!AnimalSource) AnimalSource = make("AnimalSource", AnimalMixer, false);
}

void SoundController::OnActivate() {
    // Saved levels are applied on the first activation only; switching the component off and on
    // leaves the current levels alone.
    if (activatedOnce_) return;
    activatedOnce_ = true;
    if (!mainMixer) return;
    SetParam(kGuiVolKey, engine::Prefs::GetFloat(kGuiVolKey, 0));
    SetParam(kAnimalVolKey, engine::Prefs::GetFloat(kAnimalVolKey, 0));
    SetParam(kEnvVolKey, engine::Prefs::GetFloat(kEnvVolKey, 8));
}

void SoundController::OnDeactivate() {
    // Routines stop with the component: loads in flight will never count themselves down.
    debugCount = 0;
}

void SoundController::OnFrame() {
    ApplyTrackLevel();
}

void SoundController::ApplyTrackLevel() {
    AudioSource* env = EnvSource.get();
    if (!env || !env->clip()) return;
    // rfind with position 0 tests for a prefix: "In-game_1" plays at full volume and "Menu" at a
    // tenth.
    float v = env->clip()->name().rfind("In-game", 0) == 0 ? 1.0f : 0.1f;
    env->volume = v;
    // The second source follows the level of EnvSource's clip, not of its own. OnFrame repeats
    // this, so a volume set elsewhere on either source lasts only until the next frame.
    if (AudioSource* next = EnvNextSource.get()) next->volume = v;
}

void SoundController::SetParam(const char* name, float db) {
    if (mainMixer) mainMixer->SetFloat(name, db);
}

void SoundController::SetPower(const char* key, float power) {
    // Checked before both the mixer and the store, since a saved NaN or infinity would come back
    // at the next start.
    if (!std::isfinite(power)) {
        engine::Log::Warning(std::string("refused a level that is not a number for ") + key);
        return;
    }
    SetParam(key, power);
    engine::Prefs::SetFloat(key, power);
}

void SoundController::SetGUIPower(float power) {
    SetPower(kGuiVolKey, power);
}
void SoundController::SetAnimalPower(float power) {
    SetPower(kAnimalVolKey, power);
}
void SoundController::SetEnvPower(float power) {
    SetPower(kEnvVolKey, power);
}

// Touches only the live mixer. The stored levels stay as they are, which lets Mute and UnMute work
// from them.
void SoundController::TurnOffVolume() {
    SetParam(kGuiVolKey, -255);
    SetParam(kAnimalVolKey, -255);
    SetParam(kEnvVolKey, -255);
}

// Sets fixed levels, not the player's saved ones; UnMute is the call that returns to levels read
// from the store.
void SoundController::TurnOnVolume() {
    SetParam(kGuiVolKey, 0);
    SetParam(kAnimalVolKey, 0);
    SetParam(kEnvVolKey, -8);
}

// Leaves the background channel playing, unlike TurnOffVolume.
void SoundController::TurnOffSound() {
    SetParam(kGuiVolKey, -255);
    SetParam(kAnimalVolKey, -255);
}

void SoundController::TurnOnSound() {
    SetParam(kGuiVolKey, 0);
    SetParam(kAnimalVolKey, -8);
}

void SoundController::Mute() {
    // A second call does nothing, and UnMute acts only after a Mute, so calls need not be paired
    // exactly.
    if (isMute_) return;
    isMute_ = true;
    // The levels to return to are read from the store, not from the mixer, so a level set only
    // through SetParam is not brought back.
    c1 = engine::Prefs::GetFloat(kGuiVolKey, 0);
    c2 = engine::Prefs::GetFloat(kAnimalVolKey, 0);
    c3 = engine::Prefs::GetFloat(kEnvVolKey, -8);
    TurnOffVolume();
}

void SoundController::UnMute() {
    if (!isMute_) return;
    isMute_ = false;
    SetParam(kGuiVolKey, c1);
    SetParam(kAnimalVolKey, c2);
    SetParam(kEnvVolKey, c3);
}

// ---- playback and routing ----

void SoundController::PlayClick() {
    AudioSource* s = GuiSource.get();
    if (!s || !clickSound) return;
    // Clicks and taps share GuiSource, so whichever comes later replaces the clip of the other.
    s->SetClip(clickSound);
    s->Play();
}

void SoundController::PlayTap() {
    AudioSource* s = GuiSource.get();
    if (!s || !tapSound) return;
    s->SetClip(tapSound);
    s->Play();
}

void SoundController::SwitchBackground(const std::string& clipPath, bool blend) {
    // An empty path leaves the current track playing.
    if (clipPath.empty()) return;
    SwitchBackground(AudioClip::Load(clipPath), blend);
}

void SoundController::SwitchBackground(std::shared_ptr<AudioClip> backgroundClip, bool blend) {
    // With blend the clip goes to the second source and EnvSource is not stopped; without it the
    // current track is replaced directly.
    AudioSource* s = blend ? EnvNextSource.get() : EnvSource.get();
    if (!s) return;
    s->SetClip(std::move(backgroundClip));
    // Runs after the clip is set, because the level depends on the clip's name, and before Play,
    // so the first moment is already at the right volume.
    ApplyTrackLevel();
    s->Play();
}

void SoundController::SetToGuiMixerGroup(AudioSource* audio) {
    if (audio) audio->output = GuiMixer;
}
void SoundController::SetToEnvMixerGroup(AudioSource* audio) {
    if (audio) audio->output = EnvMixer;
}
void SoundController::SetToAnimalMixerGroup(AudioSource* audio) {
    if (audio) audio->output = AnimalMixer;
}

// The second argument is ignored. The new source has no group assigned here; the
// SetTo...MixerGroup methods do that.
AudioSource* SoundController::CreateAudioSource(engine::GameObject* holder, const std::string&) {
    return holder ? holder->AddComponent<AudioSource>() : nullptr;
}

AudioSourceWithBlend* SoundController::GenAudioSourceWithBlend(engine::Transform* tr) {
    if (audioSourceWithBlendTemplate.empty() || !engine::Resources::HasTemplate(audioSourceWithBlendTemplate))
        return nullptr;
    engine::GameObject* go = engine::Resources::Create(audioSourceWithBlendTemplate, tr);
    AudioSourceWithBlend* b = go ? go->GetComponentInChildren<AudioSourceWithBlend>(true) : nullptr;
    if (!b) return nullptr;
    b->outPutMixer = AnimalMixer;  // also when its creation runs later, inside a scene build
    // Routes the channels directly as well, for the case where the player's OnCreate ran inside
    // Create, before outPutMixer was set.
    SetToAnimalMixerGroup(b->mainSource.get());
    SetToAnimalMixerGroup(b->otherSource.get());
    return b;
}

AudioMultiSourceWithBlend* SoundController::GenMultiAudioSourceWithBlend(engine::Transform* tr) {
    if (multiSourceWithBlendTemplate.empty() || !engine::Resources::HasTemplate(multiSourceWithBlendTemplate))
        return nullptr;
    engine::GameObject* go = engine::Resources::Create(multiSourceWithBlendTemplate, tr);
    return go ? go->GetComponentInChildren<AudioMultiSourceWithBlend>(true) : nullptr;
}

std::shared_ptr<AudioClip> SoundController::LoadClipIfExists(const std::string& resourcePath) {
    bool registered = false;
    // A clip registered under exactly this path counts even when no file exists; otherwise the
    // file must be on disk. Callers can thus probe for optional sounds and get null.
    for (auto& [path, clip] : engine::Resources::GetAll<AudioClip>(resourcePath))
        if (path == resourcePath && clip) registered = true;
    if (!registered && !engine::Files::Exists(AudioClip::FileOf(engine::Files::DataFile(resourcePath))))
        return nullptr;
    return AudioClip::Load(resourcePath);
}

std::string SoundController::FileUrl(const std::string& path) {
    std::error_code ec;
    std::string abs = std::filesystem::absolute(path, ec).string();
    // If the absolute path can't be found, the path is used as given.
    if (ec) abs = path;
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // The unsigned type matters: isalnum is undefined for negative values, and the shifts below
    // need 0 to 255.
    for (unsigned char c : abs) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || c >= 0x80;
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // The high half of the byte comes first: a space, 0x20, gives "20".
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// ---- catalogue ----

namespace {

// Carries a catalogue mistake from the parsing helpers up to ReadCatalogue, which logs it and
// stops. It does not derive from std::exception, so a handler for that type won't catch it.
struct CatalogueError {
    std::string what;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // from_chars does not accept a leading plus, so "+5" has to lose it to be read as 5.
    if (s.starts_with('+')) s.remove_prefix(1);
    return s;
}

int ParseInt(std::string_view text, const char* what) {
    std::string_view s = Trim(text);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used: "12a" stops after 12 and is refused, as are an empty text and a
    // value too large for int.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw CatalogueError{std::string(what) + " '" + std::string(text) + "' is not a whole number"};
    return v;
}

float ParseFloat(std::string_view text, const char* what) {
    std::string_view s = Trim(text);
    float v = 0;
    // Infinity and NaN are refused too; a NaN delay would break the ordering that GetSounds sorts
    // by.
    if (!engine::ParseFloat(s, v) || !std::isfinite(v))
        throw CatalogueError{std::string(what) + " '" + std::string(text) + "' is not a number"};
    return v;
}

const std::string& Required(const engine::XmlElement& el, const char* attr) {
    const std::string* v = el.Attribute(attr);
    // Only an absent attribute is an error; one that is present but empty passes.
    if (!v) throw CatalogueError{"<" + el.name() + "> has no " + attr};
    return *v;
}

// A blank entry with the attributes of a "Sound" or "SoundPart" applied in their order.
struct Entry {
    std::string name;
    int soundSet = 0;
    // A blendIn of -1 means not given yet; ReadEntry then lets Blend fill it.
    float blend = 0, blendIn = -1, delay = 0, duration = 0;
    bool loop = false, endOnIdle = false;
    // Both at -1 means no range, which Suffixes turns into a single variant without a suffix.
    int from = -1, to = -1;
    bool singleDigit = false;
};

// Applies the attributes in document order and ignores names it does not know. Numbers that can't
// be read throw CatalogueError.
Entry ReadEntry(const engine::XmlElement& el, bool isPart) {
    Entry e;
    for (const engine::XmlAttribute& a : el.attributes()) {
        const std::string& n = a.name;
        if (n == "Name") {
            e.name = a.value;
        } else if (n == "SoundSet") {
            e.soundSet = ParseInt(a.value, "SoundSet");
        } else if (n == "Loop") {
            e.loop = a.value == "1";
        } else if (n == "Blend") {
            e.blend = ParseFloat(a.value, "Blend");
            // Blend also sets the fade-in unless BlendIn came first; a BlendIn that follows
            // overwrites it, so the explicit value wins in either order.
            if (e.blendIn == -1) e.blendIn = e.blend;
        } else if (n == "BlendIn") {
            // Only a part has its own Delay; a plain Sound takes the delay from each of its Anim
            // children.
            e.blendIn = ParseFloat(a.value, "BlendIn");
        } else if (n == "Delay" && isPart) {
            e.delay = ParseFloat(a.value, "Delay");
        } else if (n == "Duration") {
            e.duration = ParseFloat(a.value, "Duration");
        } else if (n == "EndOnIdle") {
            e.endOnIdle = a.value == "1";
        } else if (n == "Sufix") {
            size_t dash = a.value.find('-');
            if (dash == std::string::npos) throw CatalogueError{"Sufix '" + a.value + "' has no '-'"};
            std::string_view v = a.value;
            // For "01-12" first is "01" and second is "12". Anything after another dash is
            // dropped.
            std::string_view first = v.substr(0, dash), rest = v.substr(dash + 1);
            std::string_view second = rest.substr(0, rest.find('-'));
            e.from = ParseInt(first, "Sufix");
            e.to = ParseInt(second, "Sufix");
            // The way the first number is written decides the padding: "1-3" gives 1, 2, 3 and
            // "01-03" gives 01, 02, 03.
            e.singleDigit = first.size() == 1;
            // Widened before subtracting so that extreme bounds can't overflow. The range includes
            // both ends, so a difference equal to the limit is already one variant too many.
            if (static_cast<long long>(e.to) - e.from >= SoundController::kMaxVariants)
                throw CatalogueError{"Sufix '" + a.value + "' names more than " +
                                     std::to_string(SoundController::kMaxVariants) + " variants"};
        }
    }
    return e;
}

// The variants' suffixes: "" once without a range, none for a reversed range.
std::vector<std::string> Suffixes(const Entry& e) {
    std::vector<std::string> out;
    if (e.from == -1 && e.to == -1) return {""};
    // The wide counter lets the loop end even when the upper bound is the largest int.
    for (long long i = e.from; i <= e.to; ++i) {
        if (i == -1) {
            out.emplace_back();
            continue;
        }
        std::string s = std::to_string(i);
        // Pads to two digits, so "08-10" gives 08, 09, 10.
        if (i >= 0 && i < 10 && !e.singleDigit) s = "0" + s;
        out.push_back(std::move(s));
    }
    return out;
}

// Only reports. The entry is still stored without a clip, and ReloadAllSoundsFromDisk may fill it
// later.
void MissingClip(const std::string& name) {
    engine::Log::Error("audio source [Sounds/" + name + ".wav] not found");
}

}  // namespace

// Loads the general catalogue for an empty name, or a scene's own on top of it. Groups already
// loaded stay unless the new file has a group of the same name.
void SoundController::ReloadXML(const std::string& sceneName) {
    std::string base = "Sounds/Sound";
    if (!sceneName.empty()) {
        // The scene name becomes part of a file name, so separators and ".." are refused to keep
        // the path inside the sound folder.
        if (sceneName.find('/') != std::string::npos || sceneName.find('\\') != std::string::npos ||
            sceneName.find("..") != std::string::npos) {
            engine::Log::Error("no sound catalogue for the scene name '" + sceneName + "'");
            return;
        }
        std::string key = "_" + sceneName;
        if (loadedScenes.count(key)) return;
        // Remembered before reading, so a scene without a catalogue is looked for only once. The
        // general catalogue is not remembered and is read on every call.
        loadedScenes[key] = key;
        base += key;
    }
    // Refuse a huge file before anything reads it whole.
    std::string preferred = engine::Files::DataFile(base + "_" + engine::Device::systemLanguage() + ".xml");
    std::string plain = engine::Files::DataFile(base + ".xml");
    // A missing file counts as size 0, the same as an empty one, so either makes the choice fall
    // back to the plain name.
    auto size = [](const std::string& p) -> uint64_t { return engine::Files::Size(p).value_or(0); };
    uint64_t chosen = size(preferred);
    std::string chosenName = base + "_" + engine::Device::systemLanguage() + ".xml";
    if (chosen == 0) {
        chosen = size(plain);
        chosenName = base + ".xml";
    }
    if (chosen > kMaxCatalogueBytes) {
        engine::Log::Error("the sound catalogue " + chosenName + " is larger than " +
                           std::to_string(kMaxCatalogueBytes) + " bytes and is not read");
        return;
    }
    std::optional<std::string> text = UtilsS::ReadFile(base, true, ".xml");
    if (!text) {
        engine::Log::Warning("no sound catalogue " + base + ".xml");
        return;
    }
    if (text->empty()) {
        engine::Log::Warning("the sound catalogue " + chosenName + " is empty");
        return;
    }
    ReadCatalogue(*text, chosenName);
}

bool SoundController::ReadCatalogue(const std::string& text, const std::string& source) {
    engine::XmlDocument doc = engine::XmlDocument::Parse(text, source);
    const engine::XmlElement* root = doc.root();
    if (!root) return false;
    for (const engine::XmlElement& groupEl : root->children()) {
        // Each group is built aside and stored only when complete. A mistake drops the whole group
        // and ends the reading, while the groups before it stay usable.
        GroupSoundData group;
        try {
            for (const engine::XmlElement& el : groupEl.children()) {
                if (el.name() == "Sound") {
                    Entry e = ReadEntry(el, false);
                    std::vector<std::string> suffixes = Suffixes(e);
                    // The sound is filed under each animation it names, with that animation's
                    // delay. A range of three suffixes and two Anim children makes six entries,
                    // three per animation.
                    for (const engine::XmlElement& anim : el.children()) {
                        if (anim.name() != "Anim") continue;
                        const std::string& animName = Required(anim, "Name");
                        float delay = ParseFloat(Required(anim, "Delay"), "Delay");
                        GroupAnimSoundData& data = group.sounds[animName];
                        for (const std::string& suffix : suffixes) {
                            std::string path = "Sounds/" + e.name + suffix;
                            // Null results are cached as well, so a missing file is looked up once
                            // however many animations use it.
                            auto it = loadedClips.find(path);
                            if (it == loadedClips.end())
                                it = loadedClips.emplace(path, LoadClipIfExists(path)).first;
                            if (!it->second) MissingClip(e.name + suffix);
                            data.soundsByAnim.push_back(std::make_shared<SoundInfo>(
                                it->second, e.name + suffix, e.soundSet, e.blend, e.blendIn, e.loop, delay,
                                e.endOnIdle, e.duration));
                        }
                    }
                } else if (el.name() == "SoundBlend") {
                    // Uses the same map entry as Sound, so one animation can have both single
                    // sounds and a blend.
                    GroupAnimSoundData& data = group.sounds[Required(el, "Name")];
                    if (const std::string* shift = el.Attribute("TimeShift"))
                        data.queueDelay = ParseFloat(*shift, "TimeShift");
                    for (const engine::XmlElement& partEl : el.children()) {
                        if (partEl.name() != "SoundPart") continue;
                        Entry e = ReadEntry(partEl, true);
                        // Added before the suffixes are known, so a reversed range leaves an empty
                        // list, which GetSounds skips.
                        data.queueByAnim.emplace_back();
                        for (const std::string& suffix : Suffixes(e)) {
                            auto clip = LoadClipIfExists("Sounds/" + e.name + suffix);
                            if (!clip) MissingClip(e.name + suffix);
                            data.queueByAnim.back().push_back(std::make_shared<SoundInfo>(
                                clip, e.name + suffix, e.soundSet, e.blend, e.blendIn, e.loop, e.delay,
                                e.endOnIdle, e.duration));
                        }
                    }
                }
            }
        } catch (const CatalogueError& err) {
            engine::Log::Error(source + ", group <" + groupEl.name() + ">: " + err.what +
                               "; the rest of the catalogue is not read");
            return false;
        }
        // Replaces a group of the same name as a whole; the two are not merged.
        soundsByAnimal[groupEl.name()] = std::move(group);
    }
    return true;
}

bool SoundController::HaveSounds(const std::string& animalName) const {
    return soundsByAnimal.count(animalName) > 0;
}

// Returns one random variant, or null when the character or animation is unknown or has only a
// blend.
SoundController::SoundRef SoundController::GetSounds(const std::string& animalName,
                                                     const std::string& animationName) const {
    auto g = soundsByAnimal.find(animalName);
    if (g == soundsByAnimal.end()) return nullptr;
    auto a = g->second.sounds.find(animationName);
    if (a == g->second.sounds.end() || a->second.soundsByAnim.empty()) return nullptr;
    const auto& list = a->second.soundsByAnim;
    // Range gets the list size as its upper bound, which must be exclusive for the index to stay
    // valid; the list is known to be non-empty here.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

SoundController::SoundRef SoundController::GetSounds(const std::string& animalName,
                                                     const std::string& animationName, SoundQueue& queueSound,
                                                     float& queueDelay) const {
    // Reset first, so an early return leaves no delay from a previous call. queueSound is only
    // appended to, so the caller passes an empty one for a fresh blend.
    queueDelay = 0;
    auto g = soundsByAnimal.find(animalName);
    if (g == soundsByAnimal.end()) return nullptr;
    auto a = g->second.sounds.find(animationName);
    if (a == g->second.sounds.end()) return nullptr;
    const GroupAnimSoundData& data = a->second;
    queueDelay = data.queueDelay;
    SoundRef single;
    if (!data.soundsByAnim.empty())
        single = data.soundsByAnim[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(data.soundsByAnim.size())))];
    // Chooses one variant per part, so a blend of three parts adds at most three sounds.
    for (const auto& part : data.queueByAnim) {
        if (part.empty()) continue;  // a reversed range leaves an empty part: nothing to choose
        queueSound.push_back(
            part[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(part.size())))]);
    }
    // Puts the parts in starting order. Being stable, it keeps catalogue order for equal delays: A
    // 0.5, B 0, C 0.5 becomes B, A, C.
    std::stable_sort(queueSound.begin(), queueSound.end(), [](const SoundRef& x, const SoundRef& y) {
        float dx = x ? x->delay : 0, dy = y ? y->delay : 0;
        return dx < dy;
    });
    return single;
}

void SoundController::ReloadAllSoundsFromDisk() {
    // One reload at a time: debugCount is the number of loads still in flight.
    if (debugCount >= 1) {
        engine::Log::Error("SOUNDS STILL LOADING. WHAIT...");
        return;
    }
    for (auto& [groupName, group] : soundsByAnimal)
        for (auto& [animName, data] : group.sounds) {
            // Starts one routine per entry, so variants that share a file each load it again.
            for (const SoundPtr& s : data.soundsByAnim) StartRoutine(loadSound(s));
            for (const auto& part : data.queueByAnim)
                for (const SoundPtr& s : part) StartRoutine(loadSound(s));
        }
}

// Takes the pointer by value so that the routine keeps the entry alive while suspended, even if
// ReloadXML replaces the group meanwhile.
engine::Routine SoundController::loadSound(SoundPtr sInfo) {
    ++debugCount;
    std::string url = FileUrl(AudioClip::FileOf(pathToSoundFolder + sInfo->myName));
    // Gives way for a frame, so the file is read outside the call that started the reload.
    co_await engine::NextFrame{};
    std::shared_ptr<AudioClip> clip;
    bool inside = true;
    // Compares whole path components: "Cars/../x" is refused, while "a..b" is an ordinary name.
    for (const auto& part : std::filesystem::path(sInfo->myName))
        if (part == "..") inside = false;
    if (!inside) {
        engine::Log::Error("SOUNDS ERROR : " + sInfo->myName + " leaves the sound folder");
    } else {
        clip = AudioClip::LoadFile(url);
        if (!clip) engine::Log::Error("SOUNDS ERROR : " + url + " could not be loaded");
    }
    // Guarded because OnDeactivate may have set the counter to 0, and it must not go negative.
    if (debugCount > 0) --debugCount;
    // Assigned on failure too, so an entry whose file can't be loaded loses its earlier clip.
    sInfo->audioClip = std::move(clip);
}

}  // namespace game
