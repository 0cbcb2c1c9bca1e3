// The vehicle character: a rig on the object (SkeletonAnimation, drawn by a SkeletonDrawer) that loops its
// idle, answers a tap with a random action and an action sound, and falls back to the idle after every
// action. In hide-and-seek it knows the plate it hides under; a tap then goes to the plate first.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "engine/scene/game_object.hpp"
#include "game/input/TapCover.hpp"
#include "game/input/TappedObject.hpp"

namespace game {

class Animal : public TappedObject {
    ENGINE_COMPONENT(Animal)
  public:
    static inline int maxAnimalSize = 5;

    std::string runAnimationName;  // started as soon as it changes (an animation may drive it)
    std::vector<std::string> skins;
    std::vector<std::string> actionsAnimNames{"action"};
    std::string actionIdleName = "idle";
    bool initWithRndSkin = true;
    bool startWithIdle = true;
    engine::Ref<TapCover> parentPlate;
    int size = 1;  // size class 0 … maxAnimalSize
    engine::Ref<engine::BoxCollider2D> tapCollider;
    std::string soundPrefix;
    std::string soundPath;
    std::string animalName;
    std::string foldername;
    std::string gameRelated;
    float fixScale = 1;
    engine::Ref<engine::AudioSource> audioSource;

    int waTapped() const { return waTapped_; }
    const std::string& SoundPrefix() const { return soundPrefix; }
    const std::string& AnimalName() const { return animalName; }
    int Size() const { return size; }
    bool wasSirene() const { return wasSirene_; }
    // Running an action now (the idle is the only looping animation).
    bool isActing() const;

    // The runtime pieces taken at creation (nullptr without a SkeletonAnimation on the object).
    engine::SkeletonAnimation* skeletonAnimation() const { return skeletonAnimation_.get(); }
    engine::AnimationState* skeletonState() const;
    engine::Skeleton* skeleton() const;

    void OnTap() override;
    // A random entry of actionsAnimNames; also run by a falling plate and by find-the-same.
    void RunActionAnim();
    // The runtime's completion notification: an action that has run once gives way to the idle.
    void OnAnimCompleted(const engine::TrackEntry& entry);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    int waTapped_ = 0;

  private:
    void StartAnimation(const std::string& name);
    void PlayActionSound(const std::string& name);
    // Finds and decodes the clips this vehicle may sound (its siren, both action folders, its spoken name),
    // so that no tap has to: called at creation, while its scene loads.
    void PrepareSounds();

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation_;
    std::string lastCachedAnim_;
    bool wasSirene_ = false;
    std::string preparedFor_;  // the animalName the clips below belong to
    std::shared_ptr<engine::AudioClip> sireneClip_;
    std::vector<std::shared_ptr<engine::AudioClip>> fartClips_, jumpClips_;
};

}  // namespace game
