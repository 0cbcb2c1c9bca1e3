#include "content/vehicles/VehicleTemplates.hpp"

#include "content/art/CardArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/vehicles/PlayVehicle.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/scene/resources.hpp"
#include "game/scenes/Animal.hpp"

namespace content {

using namespace engine;

std::string VehicleTemplatePath(int index) {
    return std::string("Animals/") + VehicleName(index);
}
std::string PlaySceneName(int index) {
    return std::string("Play_") + VehicleName(index);
}

void RegisterVehicleTemplates() {
    for (int i = 0; i < kVehicleCount; ++i) {
        Resources::RegisterTemplate(VehicleTemplatePath(i), [i](GameObject& root) {
            auto* animal = root.AddComponent<PlayVehicle>();
            animal->animalName = VehicleName(i);
            animal->foldername = VehicleName(i);
            animal->gameRelated = PlaySceneName(i);
            animal->soundPath = "Sounds/Names/";
            animal->soundPrefix = VehicleName(i);
            animal->size = 1 + i % 3;
            animal->fixScale = 1.5f;
            GameObject* body = ArtObject("Body", VehicleArt(i),
                                         {.position = {0, 0, 0},
                                          .pixelsPerUnit = 100,
                                          .sortingOrder = 10,
                                          .parent = &root.transform()});
            auto* tap = body->AddComponent<BoxCollider2D>();
            tap->size = {kVehicleWidth / 100.0f, kVehicleHeight / 100.0f};
        });
    }
}

std::vector<game::CardInfo> VehicleTable() {
    // Listed backwards on purpose: the controller's creation puts the table in order by name.
    std::vector<game::CardInfo> table;
    for (int i = kVehicleCount - 1; i >= 0; --i) {
        game::CardInfo entry;
        entry.name = VehicleName(i);
        entry.puzzles = 9;
        entry.cardTex = CardTexture(i, 256);
        if (GameObject* proto = Resources::Load(VehicleTemplatePath(i)))
            entry.vehicleTemplate = proto->GetComponent<game::Animal>();
        table.push_back(std::move(entry));
    }
    return table;
}

std::vector<std::string> VehicleNames() {
    std::vector<std::string> names;
    for (const VehicleRow& v : kVehicles) names.emplace_back(v.name);
    return names;
}

}  // namespace content
