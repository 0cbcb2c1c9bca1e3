#include "content/boot/content.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace content {

void RegisterAll() {
    engine::SceneManager::Register("Placeholder", [](engine::Scene&) {
        engine::GameObject::Create("Main Camera");
        engine::Log::Info("placeholder scene ready");
    });
}

std::string FirstScene() { return "Placeholder"; }

}  // namespace content
