/*
 * Registers a builder for each vehicle character under its resource paths and lists the vehicles
 * for the game. A builder runs later, on the object being created, and puts the rig, its drawer,
 * the tap area and the game::Animal settings on it. VehicleTable loads the templates by path, so
 * RegisterVehicleTemplates has to come first; an entry whose template does not load is left
 * without it.
 */
#include "content/vehicles/VehicleTemplates.hpp"

#include "content/art/CardArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/vehicles/VehicleRigs.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "engine/rig/skeleton_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "game/vehicles/Animal.hpp"

namespace content {

using namespace engine;

std::string VehicleTemplatePath(int index) {
    return std::string("Animals/") + VehicleName(index);
}
std::string SecondVehicleTemplatePath(int index) {
    return std::string("Animals/Second/") + VehicleName(index);
}
std::string PlaySceneName(int index) {
    return index >= 0 && index < kVehicleCount ? HideSeekSceneName(kVehicles[index].scene) : std::string();
}
std::string HideSeekSceneName(const std::string& scene) {
    return "Play_" + scene;
}

// Asks for a second named variant, not just one: a vehicle with a single variant colour has no
// second look.
bool HasSecondLook(int index) {
    return index >= 0 && index < kVehicleCount && kVehicles[index].skins[1].name != nullptr;
}

namespace {

// The character: its rig drawn at 100 art units a world unit, the tap area over the common box, and the
// settings the game reads. skins: the looks it chooses from at creation.
void BuildVehicle(GameObject& root, int index, std::vector<std::string> skins, float scale) {
    // The index must be inside the table, since kVehicles is read below without a check. The loop
    // in RegisterVehicleTemplates sees to that.
    auto* rig = root.AddComponent<SkeletonAnimation>();
    rig->SetData(LoadVehicleRig(index));
    auto* drawer = root.AddComponent<SkeletonDrawer>();
    drawer->pixelsPerUnit = 100;
    drawer->sortingOrder = 10;
    auto* tap = root.AddComponent<BoxCollider2D>();
    // The divisor matches pixelsPerUnit above, so the tap area keeps to the picture's scale: 300
    // art units make 3 world units. Change both together.
    tap->size = {kVehicleWidth / 100.0f, kVehicleHeight / 100.0f};
    auto* animal = root.AddComponent<game::Animal>();
    // These must match the keys VehicleAnimations writes. The looping idle is left out, as it is
    // no reaction to a tap.
    animal->actionsAnimNames = {"action", "Action_Jump", "Action_Fart"};
    animal->skins = std::move(skins);
    animal->animalName = VehicleName(index);
    animal->foldername = VehicleName(index);
    animal->gameRelated = PlaySceneName(index);
    animal->soundPath = "Sounds/Names/";
    animal->soundPrefix = VehicleName(index);
    animal->size = kVehicles[index].size;
    animal->fixScale = scale;
}

}  // namespace

void RegisterVehicleTemplates() {
    for (int i = 0; i < kVehicleCount; ++i) {
        // The index is captured by value because the builder runs after this loop has ended.
        Resources::RegisterTemplate(VehicleTemplatePath(i),
                                    [i](GameObject& root) { BuildVehicle(root, i, VehicleSkins(i), 1.5f); });
        // The same character in the hide-and-seek folders: its own scene's, and every scene's when it
        // hides anywhere.
        std::vector<std::string> folders = {kVehicles[i].scene};
        if (kVehicles[i].anywhere) folders.emplace_back("all");
        // Scene folders sit beside the Second folder under Animals, so a scene of that name would
        // share its paths.
        for (const std::string& folder : folders)
            Resources::RegisterTemplate("Animals/" + folder + "/" + VehicleName(i), [i](GameObject& root) {
                BuildVehicle(root, i, VehicleSkins(i), 1.5f);
            });
        if (!HasSecondLook(i)) continue;
        // The second look: the variant colours only, a little smaller.
        std::vector<std::string> variants = VehicleSkins(i);
        // VehicleSkins puts "default" first for every valid index, so there is an element to
        // remove and just the variants remain.
        variants.erase(variants.begin());
        // The list is copied into the builder, which outlives this local vector.
        Resources::RegisterTemplate(SecondVehicleTemplatePath(i), [i, variants](GameObject& root) {
            BuildVehicle(root, i, variants, 1.3f);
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
        // The entry points at the Animal on the loaded template itself; no character is created
        // here.
        if (GameObject* proto = Resources::Load(VehicleTemplatePath(i)))
            entry.vehicleTemplate = proto->GetComponent<game::Animal>();
        if (HasSecondLook(i)) {
            entry.secondVehicleTemplateName = SecondVehicleTemplatePath(i);
            if (GameObject* proto = Resources::Load(SecondVehicleTemplatePath(i)))
                entry.secondVehicleTemplate = proto->GetComponent<game::Animal>();
        }
        table.push_back(std::move(entry));
    }
    return table;
}

// Keeps the table's own order, unlike VehicleTable.
std::vector<std::string> VehicleNames() {
    std::vector<std::string> names;
    for (const VehicleRow& v : kVehicles) names.emplace_back(v.name);
    return names;
}

}  // namespace content
