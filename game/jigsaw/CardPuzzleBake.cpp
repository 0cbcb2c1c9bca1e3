// The puzzle form's bake: every piece of the card's board merged into one mesh in the card's own space,
// each piece's brightness, saturation and contrast written into its vertex colours for the card's
// material to draw back.
#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/jigsaw/CardData.hpp"

namespace game {

std::shared_ptr<engine::Mesh> CardData::BakePuzzleMesh() {
    engine::Transform& t = transform();
    const engine::Vec3 position = t.position(), scale = t.localScale();
    const engine::Quat rotation = t.rotation();
    t.SetPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetRotation(engine::Quat::Identity());

    std::vector<engine::Mesh::Part> parts;
    for (engine::MeshDrawer* d : gameObject().GetComponentsInChildren<engine::MeshDrawer>()) {
        if (&d->gameObject() == &gameObject() || !d->mesh) continue;
        auto piece = std::make_shared<engine::Mesh>(*d->mesh);
        const engine::Material& m = d->drawMaterial();
        // A material without the three values keeps the mesh's own colours.
        if (m.HasProperty("_Brightness") && m.HasProperty("_Saturation") && m.HasProperty("_Contrast"))
            piece->Edit().colors.assign(
                piece->vertices().size(),
                engine::Material::EncodeAdjust(m.GetFloat("_Brightness", 0), m.GetFloat("_Saturation", 1),
                                               m.GetFloat("_Contrast", 1)));
        parts.push_back({piece, d->transform().localToWorldMatrix()});
        d->gameObject().SetActive(false);
    }
    std::shared_ptr<engine::Mesh> baked = parts.empty() ? nullptr : engine::Mesh::Combine(parts);
    gameObject().SetActive(true);
    t.SetPosition(position);
    t.SetLocalScale(scale);
    t.SetRotation(rotation);
    return baked;
}

}  // namespace game
