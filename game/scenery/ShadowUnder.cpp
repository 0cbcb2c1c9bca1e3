#include "game/scenery/ShadowUnder.hpp"

#include "engine/render/projected_shadow.hpp"
#include "game/scenery/ShadowLinker.hpp"

namespace game {

engine::GameObject* LinkShadow(engine::GameObject& owner, const ShadowShape& shape) {
    engine::GameObject* go = engine::GameObject::Create(owner.name + "Shadow");
    // Wakes once it knows its owner (made outside a recipe, it would wake at once).
    go->SetActive(false);
    auto* shadow = go->AddComponent<engine::ProjectedShadow>();
    shadow->size = shape.size;
    shadow->sortingOrder = shape.sortingOrder;
    auto* linker = go->AddComponent<ShadowLinker>();
    linker->shadowLink = &owner;
    linker->shadowShift = shape.shift;
    linker->yUpScaleFactor = shape.yUpScaleFactor;
    linker->aUpScaleFactor = shape.aUpScaleFactor;
    linker->scaledByY = true;
    go->SetActive(true);
    return go;
}

}  // namespace game
