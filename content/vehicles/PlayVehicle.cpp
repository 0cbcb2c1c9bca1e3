/*
 * Gives a play-scene vehicle its voice and its answer to a tap. Creation runs the base class
 * first, then asks the sound controller for an audio source; without a controller the voice stays
 * empty and taps are silent. A tap picks a clip, plays it and starts a hop that runs over the
 * following frames. The siren flag and the rest height carry over from one tap to the next.
 */
#include "content/vehicles/PlayVehicle.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

namespace {
// The first action of the three emergency vehicles.
std::string SirenOf(const std::string& vehicle) {
    if (vehicle == "Fire_Truck") return "Sounds/Fire_Truck/Action_Fart/fire-car-sirene";
    if (vehicle == "Ambulance") return "Sounds/Ambulance/Action_Fart/ambulance_action";
    if (vehicle == "Police_Car") return "Sounds/Police_Car/Action_Fart/police-car-sirene";
    // Empty means no siren, and OnTap then picks a jump or fart sound.
    return "";
}
}  // namespace

void PlayVehicle::OnCreate() {
    game::Animal::OnCreate();
    if (game::SoundController* sound = game::SoundController::Instance()) {
        voice_ = sound->CreateAudioSource(&gameObject(), "Animals");
        // The factory leaves the output as it is; the vehicles' channel should govern this voice.
        sound->SetToAnimalMixerGroup(voice_.get());
    }
}

void PlayVehicle::OnTap() {
    ++taps_;
    std::string clip = sirenDone_ ? "" : SirenOf(animalName);
    sirenDone_ = true;
    if (clip.empty()) {
        const char* kind = Random::Range(0, 2) == 0 ? "Action_Jump" : "Action_Fart";
        clip = "Sounds/" + animalName + "/" + kind + "/" + kind + "0" + std::to_string(Random::Range(1, 4));
    }
    if (AudioSource* v = voice_.get()) {
        v->SetClip(AudioClip::Load(clip));
        v->Play();
    }
    StartRoutine(Hop());
}

Routine PlayVehicle::Hop() {
    // One hop at a time: a new tap restarts it from the ground.
    Vec3 base = transform().localPosition();
    // The height found by the first hop is kept, so a tap in mid-air does not take the raised
    // position as the ground.
    base.y = restY_ ? *restY_ : base.y;
    restY_ = base.y;
    const double length = 0.45;
    double start = Time::time();
    for (;;) {
        double t = (Time::time() - start) / length;
        if (t >= 1) break;
        float up = static_cast<float>(std::sin(t * kPi)) * 0.9f;
        // Width and height change inversely: at t = 0.25 the width is 1.12 and the height 1 /
        // 1.12, about 0.89.
        float squash = 1.0f + 0.12f * static_cast<float>(std::sin(t * 2 * kPi));
        transform().SetLocalPosition({base.x, base.y + up, base.z});
        transform().SetLocalScale({fixScale * squash, fixScale / squash, 1});
        co_await NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact rest pose is set here.
    transform().SetLocalPosition(base);
    transform().SetLocalScale({fixScale, fixScale, 1});
}

}  // namespace content
