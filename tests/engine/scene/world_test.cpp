#include <gtest/gtest.h>

#include "engine/engine.hpp"

using namespace engine;

TEST(World, CreatesObjectsInTheActiveScene) {
    Engine e;
    GameObject* go = GameObject::Create("A");
    EXPECT_EQ(go->scene(), World::Get().activeScene());
}
