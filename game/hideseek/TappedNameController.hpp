// The name banner of a play scene: 1.5 s after the last accepted tap it slides in with the tapped
// vehicle's name and speaks it. Accepted: a plate that hides at least one vehicle and has no plate
// lying on it (its first vehicle is named), or a vehicle under no plate or under a plate already
// tapped. A new name restarts the banner's "ShowUp" animation and slides it from hideY to showY; the
// same name while shown only replays the voice and an opening sound. It hides after showDuration.
//
// Easing, every frame with s = dt * 90: lerp += clamp(0.00075 s) (0.5 - lerp); lerp2 += clamp(0.00035 s)
// (1 - lerp2); currentY += (dstY - currentY) clamp(s lerp); height += clamp(s lerp2) (currentY - height).
// The label's key becomes the name + "_name" only on a frame where the banner moves down, so a banner
// sliding up keeps its old text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_player.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "game/hideseek/SceneController.hpp"
#include "game/input/TappedObject.hpp"
#include "game/localization/LocalText.hpp"
#include "game/sound/LocalizedAudioSource.hpp"

namespace game {

class TappedNameController : public engine::Component {
    ENGINE_COMPONENT(TappedNameController)
  public:
    static constexpr double kNameDelay = 1.5;

    engine::Ref<LocalizedAudioSource> localAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> openSounds;
    engine::Ref<LocalText> localText;
    engine::Ref<SceneController> sceneController;
    engine::Ref<engine::AnimationPlayer> textAnimation;
    std::string lastTextName;
    float showDuration = 3;
    bool isShowed = false;
    std::optional<std::string> nextText;
    float prevY = 0;
    float hideY = 20;
    float showY = 14;
    float currentY = 0;
    float dstY = 0;
    float lerp = 0.05f;
    float lerp2 = 0.1f;
    engine::Ref<TappedObject> tappedGO;

    TappedNameController();
    void OnTapEvent(TappedObject* tapped);
    void RunAnim(const std::string& sound, const std::string& text);
    void ShowUp();
    void HideUp();
    void tapEventDelayed();
    // Whether OnTapEvent accepts this object.
    static bool Accepts(TappedObject* tapped);

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void StartShowing();
};

}  // namespace game
