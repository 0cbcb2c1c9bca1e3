#include "content/boot/content.hpp"

#include "content/showcase/showcase.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace content {

void RegisterAll() {
    RegisterShowcase();
    engine::SceneManager::Register("Placeholder", [](engine::Scene&) {
        engine::GameObject::Create("Main Camera");
        engine::Log::Info("placeholder scene ready");
    });
}

std::string FirstScene() { return "Showcase"; }

}  // namespace content
