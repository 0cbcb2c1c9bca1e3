/*
 * Plays a character's animations and sounds through one path: StartAnimation sets the skeleton's
 * loop flag, starts the animation and asks for the sound. That flag is the shared state, true for
 * the idle and false for an action. A tap reaches StartAnimation by way of RunActionAnim, and when
 * the action completes OnAnimCompleted sees the cleared flag and starts the idle. OnCreate has to
 * come first, as it finds the skeleton, creates the voice and loads the clips that PlayActionSound
 * draws from.
 */
#include "game/vehicles/Animal.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/sound/LocalizedAudioSource.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

namespace {

// The special first action sound of the emergency vehicles, or "".
std::string SireneClip(const std::string& animalName) {
    // The name must match exactly: "Ambulance" gives
    // "Sounds/Ambulance/Action_Fart/ambulance_action", while any other spelling gives the empty
    // string and so no siren.
    const char* clip = animalName == "Fire_Truck"   ? "/Action_Fart/fire-car-sirene"
                       : animalName == "Ambulance"  ? "/Action_Fart/ambulance_action"
                       : animalName == "Police_Car" ? "/Action_Fart/police-car-sirene"
                                                    : nullptr;
    return clip ? "Sounds/" + animalName + clip : std::string();
}

// Matches either spelling anywhere in the name, so "Action_Jump" and the default "action" make a
// sound and the default "idle" stays silent.
bool IsAction(const std::string& name) {
    return name.find("action") != std::string::npos || name.find("Action") != std::string::npos;
}

}  // namespace

engine::AnimationState* Animal::skeletonState() const {
    engine::SkeletonAnimation* s = skeletonAnimation_.get();
    return s ? &s->state() : nullptr;
}

engine::Skeleton* Animal::skeleton() const {
    engine::SkeletonAnimation* s = skeletonAnimation_.get();
    return s ? &s->skeleton() : nullptr;
}

void Animal::OnCreate() {
    if (size > maxAnimalSize) size = maxAnimalSize;
    skeletonAnimation_ = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* s = skeletonAnimation_.get()) {
        // Failures are logged here, in the character's own words.
        s->state().logErrors = false;
        // The callback holds a Ref and checks it at each call, in place of a bare this, because
        // the character may be gone when a completion arrives.
        engine::Ref<Animal> self(this);
        s->state().OnComplete([self](const engine::TrackEntry& e) {
            if (Animal* a = self.get()) a->OnAnimCompleted(e);
        });
        if (initWithRndSkin && !skins.empty())
            s->SetSkin(skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(skins.size())))]);
    }
    waTapped_ = 0;
    tapCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* c = tapCollider.get()) c->SetEnabled(true);
    // Starting from the present value keeps the first OnFrame from taking a preset
    // runAnimationName for a change.
    lastCachedAnim_ = runAnimationName;
    if (SoundController* sound = SoundController::Instance()) {
        audioSource = sound->CreateAudioSource(&gameObject(), "Animals");
        // The controller's factory leaves the output alone; the vehicles' volume should govern this voice.
        sound->SetToAnimalMixerGroup(audioSource.get());
    }
    transform().SetLocalScale({fixScale, fixScale, 1});
    PrepareSounds();
}

void Animal::PrepareSounds() {
    // Recorded before the empty-name return, so PlayActionSound prepares again only when the name
    // really differs from the one last handled.
    preparedFor_ = animalName;
    if (animalName.empty()) return;
    if (std::string sirene = SireneClip(animalName); !sirene.empty())
        sireneClip_ = engine::AudioClip::Load(sirene);
    auto clipsOf = [this](const char* folder) {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (auto& [path, clip] : engine::AudioClip::LoadAll("Sounds/" + animalName + folder))
            clips.push_back(std::move(clip));
        return clips;
    };
    fartClips_ = clipsOf("/Action_Fart");
    jumpClips_ = clipsOf("/Action_Jump");
    // The name banner finds it in the clip cache when it speaks (in the language of the moment).
    if (LocalizationController::IsExist()) LocalizedAudioSource::ClipFor(soundPath + soundPrefix + "_name");
}

void Animal::OnFirstFrame() {
    wasSirene_ = false;
    if (!startWithIdle) return;
    StartAnimation(actionIdleName);
    // Queues the idle again with a random value between 0 and 2, so characters that start together
    // need not move in step.
    if (engine::AnimationState* state = skeletonState())
        state->AddAnimation(0, actionIdleName, true, engine::Random::Range(0.0f, 2.0f));
}

void Animal::OnFrame() {
    // An empty name is skipped without touching lastCachedAnim_, so clearing the name and then
    // setting the same one again starts nothing.
    if (!runAnimationName.empty() && runAnimationName != lastCachedAnim_) {
        lastCachedAnim_ = runAnimationName;
        StartAnimation(runAnimationName);
    }
}

void Animal::StartAnimation(const std::string& name) {
    engine::SkeletonAnimation* s = skeletonAnimation_.get();
    // Decided by name alone: whatever is not actionIdleName counts as an action to isActing and
    // OnAnimCompleted.
    if (s) s->loop = name == actionIdleName;
    if (!s) {
        engine::Log::Error("anim[" + name + "] no animated skeleton on " + gameObject().name);
    } else if (!s->SetAnimation(name, true)) {
        engine::Log::Error("anim[" + name + "] " + s->state().lastError());
    }
    // Reached after both failures above too, so a character with no skeleton or a missing
    // animation still sounds its action.
    PlayActionSound(name);
}

void Animal::OnAnimCompleted(const engine::TrackEntry&) {
    engine::SkeletonAnimation* s = skeletonAnimation_.get();
    // A completion that arrives while the idle is running finds the flag true and restarts
    // nothing.
    if (s && !s->loop) StartAnimation(actionIdleName);
}

void Animal::PlayActionSound(const std::string& name) {
    if (!IsAction(name)) return;
    // A name given after creation (a character made in code) is prepared on its first sound.
    if (preparedFor_ != animalName) PrepareSounds();
    engine::AudioSource* voice = audioSource.get();
    // A siren vehicle spends its first action sound on the siren, even when there is no voice to
    // play it; later actions use the folder clips. OnFirstFrame clears the flag.
    if (!wasSirene_ && !SireneClip(animalName).empty()) {
        if (voice) {
            voice->SetClip(sireneClip_);
            voice->Play();
        }
        wasSirene_ = true;
        return;
    }
    // The two named actions choose their own folder; any other action tosses a coin, as Range(0,
    // 2) yields 0 or 1.
    const bool fart = name == "Action_Fart"   ? true
                      : name == "Action_Jump" ? false
                                              : engine::Random::Range(0, 2) == 0;
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips = fart ? fartClips_ : jumpClips_;
    // An empty folder means silence; the other folder is not tried in its place.
    if (clips.empty() || !voice) return;
    voice->SetClip(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    voice->Play();
}

void Animal::OnTap() {
    // Until the plate has been tapped it takes the tap and the character does not act. Once no
    // plates lie on top the link is dropped, so the next tap goes straight to the character.
    if (TapCover* plate = parentPlate.get(); plate && !plate->WasTapped()) {
        plate->OnTap();
        if (!plate->HasTopPlates()) parentPlate.reset();
        return;
    }
    TappedObject::OnTap();
    RunActionAnim();
    ++waTapped_;
}

bool Animal::isActing() const {
    const engine::SkeletonAnimation* s = skeletonAnimation_.get();
    return s && !s->loop;
}

void Animal::RunActionAnim() {
    ++waTapped_;
    if (engine::BoxCollider2D* c = tapCollider.get()) c->SetEnabled(true);
    // With no actions listed the running animation carries on; the return also keeps the random
    // index below from reading an empty list.
    if (actionsAnimNames.empty()) return;
    StartAnimation(actionsAnimNames[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(actionsAnimNames.size())))]);
}

}  // namespace game
