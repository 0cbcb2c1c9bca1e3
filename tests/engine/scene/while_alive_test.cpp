#include "engine/scene/while_alive.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

class Listener : public Component {
    ENGINE_COMPONENT(Listener)
  public:
    int heard = 0;
    void Hear() { ++heard; }
    void HearMany(int n) { heard += n; }
};

// The callbacks a fade or a curtain keeps past a frame, kept by a test instead.
TEST(WhileAlive, ACallbackToADestroyedOwnerIsDropped) {
    Engine engine;
    GameObject* go = GameObject::Create("Listener");
    Listener* l = go->AddComponent<Listener>();
    std::function<void()> byMethod = WhileAlive(l, &Listener::Hear);
    std::function<void(int)> byLambda = WhileAlive(l, [](Listener& self, int n) { self.HearMany(n); });
    byMethod();
    byLambda(2);
    EXPECT_EQ(l->heard, 3);

    World::Get().DestroyImmediate(go);
    byMethod();  // the owner is gone: nothing runs (a raw this would be used after free here)
    byLambda(5);
}

}  // namespace
}  // namespace engine
