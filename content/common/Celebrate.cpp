#include "content/common/Celebrate.hpp"

#include "engine/render/particle_effect.hpp"
#include "engine/scene/resources.hpp"

namespace content {

using namespace engine;

void RegisterConfettiTemplate() {
    // A shower of little flakes that tumble down through the screen; the celebration colours each.
    Resources::RegisterTemplate(kConfettiTemplate, [](GameObject& root) {
        auto* fx = root.AddComponent<ParticleEffect>();
        fx->burstCount = 0;
        fx->emissionRate = 40;
        fx->playOnActivate = true;
        fx->lifetime = {0.9f, 1.4f};  // the celebration stops the showers this long before its end
        fx->speed = {0.5f, 2.0f};
        fx->direction = -90;
        fx->spread = 120;
        fx->size = {0.18f, 0.32f};
        fx->endSize = 0.8f;
        fx->spin = {-360, 360};
        fx->gravity = {0, -3};
        fx->drag = 0.6f;
        fx->sortingLayer = "WormLayer";  // above the scenery, as the worms
        fx->sortingOrder = 80;
    });
}

game::Celebration* Celebrate(GameObject* go, float depth, const std::string& tune,
                             std::vector<std::string> praise) {
    if (!go) return nullptr;
    auto* c = go->AddComponent<game::Celebration>();
    c->tunePath = tune;
    c->praisePaths = std::move(praise);
    c->confettiTemplate = kConfettiTemplate;
    c->confettiDepth = depth;
    c->confettiColors = {Color::FromHex("#ff595e"), Color::FromHex("#ffca3a"), Color::FromHex("#8ac926"),
                         Color::FromHex("#1982c4"), Color::FromHex("#6a4c93"), Color::FromHex("#ff924c")};
    return c;
}

}  // namespace content
