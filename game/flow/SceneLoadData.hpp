// A request to load a named scene, with the callback to run once it has loaded and custom data for it.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace game {

struct SceneLoadData {
    using SceneLoadedDelegate = std::function<void()>;

    // True from the start of a named-scene load until it completes (one for the whole game).
    static inline bool isLevelLoading = false;

    SceneLoadedDelegate sceneLoadedDelegate;
    std::string levelName;
    std::any customData;  // empty: none

    SceneLoadData() = default;
    SceneLoadData(std::string name, SceneLoadedDelegate loaded, std::any data = {})
        : sceneLoadedDelegate(std::move(loaded)), levelName(std::move(name)), customData(std::move(data)) {}
};

}  // namespace game
