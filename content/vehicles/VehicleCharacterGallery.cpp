#include "content/vehicles/VehicleCharacterGallery.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/common/Build.hpp"
#include "content/tables/Vehicles.hpp"
#include "content/vehicles/VehicleRigs.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/showcase/CharacterDirector.hpp"
#include "game/vehicles/Animal.hpp"

namespace content {

using namespace engine;

namespace {

// The order the characters go through, two and a half seconds each after the first half second.
const char* const kCycle[] = {"action", "Action_Jump", "Action_Fart", "idle"};
constexpr double kStep = 2.5, kFirst = 0.5;

// A character of vehicle index standing at pos, scale times its template's size.
game::Animal* Character(int index, Vec3 pos, float scale, Transform* parent = nullptr) {
    // The cell carries the position and scale, so the template's own root transform is left
    // untouched.
    GameObject* cell = GameObject::Create(std::string("Cell ") + VehicleName(index), parent);
    cell->transform().SetLocalPosition(pos);
    cell->transform().SetLocalScale({scale, scale, 1});
    GameObject* go = Resources::Create(VehicleTemplatePath(index), &cell->transform());
    // Null when the template cannot be created or has no Animal; the callers then leave the place
    // empty but still write the label.
    return go ? go->GetComponent<game::Animal>() : nullptr;
}

void BuildCharacters() {
    AddGalleryCamera(Color::FromHex("#dff4ff"));
    auto* director = GameObject::Create("Gallery")->AddComponent<game::CharacterDirector>();
    director->cycle = {std::begin(kCycle), std::end(kCycle)};
    director->step = kStep;
    director->firstWait = kFirst;
    for (int i = 0; i < kVehicleCount; ++i) {
        int col = i % 4, row = i / 4;
        Vec3 c{-4.8f + 3.2f * static_cast<float>(col), 2.55f - 1.8f * static_cast<float>(row), 0};
        if (game::Animal* a = Character(i, {c.x, c.y + 0.08f, 0}, 0.36f))
            director->characters.emplace_back(a);
        WorldLabel(VehicleName(i), {c.x, c.y - 0.68f, 0}, 0.22f, 20);
    }
}

void BuildSkins() {
    AddGalleryCamera(Color::FromHex("#dff4ff"));
    // Sixteen rows would not fit: four columns of vehicles, each with its skins side by side.
    for (int i = 0; i < kVehicleCount; ++i) {
        int col = i % 4, row = i / 4;
        Vec3 c{-4.8f + 3.2f * static_cast<float>(col), 2.55f - 1.8f * static_cast<float>(row), 0};
        std::vector<std::string> skins = VehicleSkins(i);
        // The skins share a width of 3 units. Four skins get 0.75 each: the first stands 1.125
        // left of the centre, at scale 0.16 * 0.75 = 0.12. The cap of 0.36 applies when there is
        // just one.
        float w = 3.0f / static_cast<float>(skins.size());
        for (size_t s = 0; s < skins.size(); ++s) {
            Vec3 at{c.x - 1.5f + w * (static_cast<float>(s) + 0.5f), c.y + 0.08f, 0};
            if (game::Animal* a = Character(i, at, std::min(0.36f, 0.16f * w))) {
                // Whether or not its creation has run yet, it shows this skin.
                a->skins = {skins[s]};
                if (SkeletonAnimation* rig = a->gameObject().GetComponent<SkeletonAnimation>())
                    rig->SetSkin(skins[s]);
            }
        }
        WorldLabel(VehicleName(i), {c.x, c.y - 0.68f, 0}, 0.22f, 20);
    }
}

}  // namespace

void RegisterVehicleCharacterGallery() {
    SceneManager::Register("VehicleCharacters", [](Scene&) { BuildCharacters(); });
    SceneManager::Register("VehicleSkins", [](Scene&) { BuildSkins(); });
}

}  // namespace content
