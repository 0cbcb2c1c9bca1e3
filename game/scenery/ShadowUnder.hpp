// A soft shadow on the ground under an owner, made at run time as well as by a recipe: a projected shadow
// whose ShadowLinker keeps it under the owner, shrinking and fading as the owner rises.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

struct ShadowShape {
    engine::Vec3 shift;  // from the owner's pivot to the shadow's centre
    engine::Vec2 size;
    int sortingOrder = 0;
    float yUpScaleFactor = 1;  // how much it shrinks as the owner rises
    float aUpScaleFactor = 1;  // how much it fades
};

// The shadow, named after its owner ("<owner>Shadow").
engine::GameObject* LinkShadow(engine::GameObject& owner, const ShadowShape& shape);

}  // namespace game
