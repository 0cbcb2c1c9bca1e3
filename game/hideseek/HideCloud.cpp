#include "game/hideseek/HideCloud.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void HideCloud::OnCreate() {
    cachedPos = transform().position();
}

void HideCloud::OnTap() {
    if (engine::Animator* a = myAnimator.get()) a->SetTrigger("Action");
    // The first tap only puffs the cloud up; it speaks from the second on.
    if (!first) {
        first = true;
        return;
    }
    std::vector<engine::AudioSource*> sources = gameObject().GetComponents<engine::AudioSource>();
    if (sources.empty()) return;
    sources[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sources.size())))]->Play();
}

void HideCloud::OnAfterFrame() {
    engine::Vec3 p = transform().position();
    transform().SetPosition({cachedPos.x, p.y + additionalUp, p.z});
}

}  // namespace game
