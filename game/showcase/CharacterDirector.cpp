/*
 * Picks one animation name from the clock and gives it to every living character.
 */
#include "game/showcase/CharacterDirector.hpp"

#include <cmath>

#include "engine/time/time.hpp"

namespace game {

void CharacterDirector::OnFrame() {
    double t = engine::Time::time() - firstWait;
    if (t < 0 || cycle.empty()) return;
    // With step 2.5 and three names, t = 6 gives index 2 and t = 7.5 wraps to 0.
    const std::string& name = cycle[static_cast<size_t>(std::floor(t / step)) % cycle.size()];
    for (auto& c : characters)
        if (Animal* a = c.get()) a->runAnimationName = name;
}

}  // namespace game
