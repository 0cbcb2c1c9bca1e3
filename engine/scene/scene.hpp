// A loaded scene: its name and its root objects in order.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
    std::string name;
    int handle = 0;
    bool isLoaded = false;
    bool isSurvivors = false;  // the hidden scene of objects that survive loads
    std::vector<GameObject*> roots;

    const std::vector<GameObject*>& GetRootObjects() const { return roots; }
    int rootCount() const { return static_cast<int>(roots.size()); }
};

}  // namespace engine
