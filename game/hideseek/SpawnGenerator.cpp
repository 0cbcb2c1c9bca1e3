/*
 * Fills the scene once at creation, then watches it. OnCreate gathers the vehicle prototypes and
 * sorts the plate prototypes by size class; FillPlaces needs both lists ready, and builds a plate,
 * perhaps a vehicle and perhaps top plates at each chosen place. The links it sets between them
 * (parentPlate, attachedAnimals, topPlates) are what later taps go by. It also fills
 * spawnedAnimals, which OnFrame reads through AllFound to set the menu's flag and to start the
 * celebration.
 */
#include "game/hideseek/SpawnGenerator.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/AbstractMenu.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/menu/GameMenu.hpp"

namespace game {

namespace {

// The prototypes' characters of every template under a folder ("" finds none).
std::vector<engine::Ref<Animal>> VehiclesIn(const std::string& folder) {
    std::vector<engine::Ref<Animal>> out;
    if (folder.empty()) return out;
    for (engine::GameObject* proto : engine::Resources::LoadAll("Animals/" + folder + "/"))
        if (Animal* a = proto->GetComponent<Animal>()) out.emplace_back(a);
    return out;
}

float Between(float a, float b) {
    return engine::Random::Range(a, b);
}

}  // namespace

void SpawnGenerator::OnCreate() {
    hideAnimals = VehiclesIn(sceneName);
    for (auto& a : VehiclesIn("all")) hideAnimals.push_back(a);
    for (auto& list : plateBySize) list.clear();
    for (auto& plate : hidePlates) {
        HidePlate* p = plate.get();
        if (!p) continue;
        // The class is used as an index into plateBySize, so a value outside 0 to 5 would reach
        // past the array.
        if (p->animalMaxSize < 0 || p->animalMaxSize >= kSizeClasses) {
            engine::Log::Warning("the plate " + p->gameObject().name + " has size class " +
                                 std::to_string(p->animalMaxSize) + ", outside 0 … 5; it is left out");
            continue;
        }
        plateBySize[static_cast<size_t>(p->animalMaxSize)].push_back(plate);
    }
    spoints = preDefSpoints;
    FillPlaces();
}

// Copies the prototype or, when its puzzle entry names a second vehicle, that one instead on an
// even coin flip. Returns null when the copy fails, so callers must check.
Animal* SpawnGenerator::CreateVehicle(const Animal& prototype) {
    const Animal* chosen = &prototype;
    if (GameController* gc = GameController::Instance()) {
        auto it = gc->puzzlesForAnimalByName.find(prototype.foldername);
        if (it != gc->puzzlesForAnimalByName.end())
            if (Animal* second = it->second.secondVehicleTemplate.get())
                if (engine::Random::Range(0, 2) == 0) chosen = second;
    }
    engine::GameObject* go = engine::Resources::Create(&chosen->gameObject());
    return go ? go->GetComponent<Animal>() : nullptr;
}

// Copies a random plate of the class. The class must be 0 to 5, as it is not checked here. Null
// means the class is empty, the prototype is gone or the copy failed.
HidePlate* SpawnGenerator::CreatePlate(int sizeClass) {
    const auto& list = plateBySize[static_cast<size_t>(sizeClass)];
    if (list.empty()) return nullptr;
    HidePlate* proto =
        list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
    if (!proto) return nullptr;
    engine::GameObject* go = engine::Resources::Create(&proto->gameObject());
    return go ? go->GetComponent<HidePlate>() : nullptr;
}

// Keeps only vehicles that have a puzzle entry and whose scene the player may use; without a
// PlayerInfo the second test is skipped. With no candidate left it returns before any plate is
// made.
void SpawnGenerator::FillPlaces() {
    GameController* gc = GameController::Instance();
    PlayerInfo* player = PlayerInfo::Instance();
    std::vector<const Animal*> candidates;
    for (auto& ref : hideAnimals) {
        const Animal* a = ref.get();
        if (!a || !gc) continue;
        auto it = gc->puzzlesForAnimalByName.find(a->foldername);
        if (it == gc->puzzlesForAnimalByName.end()) continue;
        if (player && !player->IsSceneAwailable(it->second.index)) continue;
        candidates.push_back(a);
    }
    if (candidates.empty()) return;
    if (plateBySize[5].empty())
        engine::Log::Warning(gameObject().name + " has no plate of size class 5, so nothing can hide");

    std::vector<size_t> chosen;
    // Place 0 is always taken, each other place with a chance of two in three.
    for (size_t i = 0; i < spoints.size(); ++i)
        if (i == 0 || engine::Random::Range(0, 3) != 0) chosen.push_back(i);
    std::vector<size_t> order;
    // Drawing without replacement shuffles the places, so the vehicle handled first can land on
    // any chosen place, not just on place 0.
    while (!chosen.empty()) {
        size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chosen.size())));
        order.push_back(chosen[k]);
        chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(k));
    }

    const engine::Vec3 origin = transform().position();
    for (size_t k = 0; k < order.size(); ++k) {
        const SpawnPoint& place = spoints[order[k]];
        Animal* vehicle = nullptr;
        // gc cannot be null here: without a controller no candidate is collected and the method
        // has already returned.
        if (Animal* tablet = gc->lastTappedCardAnimal.get()) {
            // The vehicle chosen on the card tablet hides first; the next scene is free again.
            vehicle = CreateVehicle(*tablet);
            // Cleared at once, otherwise every following place would get the same vehicle.
            gc->lastTappedCardAnimal.reset();
        } else if (engine::Random::Range(0, static_cast<int>(k) + 1) == 0) {
            // The chance of a vehicle is 1 / (k + 1): certain for the first place handled, a half
            // for the second, a third for the third. The plates without one are decoys.
            vehicle = CreateVehicle(*candidates[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(candidates.size())))]);
        }

        HidePlate* plate = CreatePlate(5);
        if (!plate) {
            // Nothing to hide under: the vehicle would stand in the open, found already.
            if (vehicle) engine::World::Get().Destroy(&vehicle->gameObject());
            continue;
        }
        // A decoy is sized as if it hid a vehicle of size 5. That gives a scale of 0.625 plus 0.3
        // to 0.4, so 0.925 to 1.025; a vehicle of size 2 gives 0.55 to 0.65. Width and height are
        // drawn separately, so the proportions vary too.
        const float s = static_cast<float>(vehicle ? vehicle->Size() : 5);
        if (engine::RigidBody* body = plate->myRigitBody.get())
            body->transform().SetLocalScale(
                {s * 0.125f + Between(0.3f, 0.4f), s * 0.125f + Between(0.3f, 0.4f), 1});
        plate->isSceneObject = false;
        const engine::Vec3 at = origin + engine::Vec3{place.position.x, 0, place.position.y};
        plate->transform().SetPosition(at);

        if (vehicle) {
            // The link is kept in both directions: the vehicle asks its plate whether it still
            // covers it, and the plate names its first vehicle for the banner.
            vehicle->parentPlate = plate;
            vehicle->transform().SetPosition(
                origin + engine::Vec3{place.position.x, -1, place.position.y + plate->contentZShift});
            plate->attachedAnimals.emplace_back(vehicle);
            spawnedAnimals.emplace_back(vehicle);
        }

        // Zero, one or two small plates.
        const int tops = engine::Random::Range(0, 3);
        for (int t = 0; t < tops; ++t) {
            HidePlate* top = CreatePlate(0);
            if (!top) break;
            if (engine::RigidBody* body = top->myRigitBody.get()) {
                engine::Vec3 sc = body->transform().localScale();
                body->transform().SetLocalScale(
                    {sc.x * Between(0.87f, 1.13f), sc.y * Between(0.87f, 1.13f), sc.z});
            }
            // The first lies about 2.5 in front of the big plate and the second about 3.5. The
            // jitter of 0.1 is smaller than the gap, so the two never share a depth.
            const float c = t == 0 ? -2.5f : -3.5f;
            top->transform().SetPosition(at +
                                         engine::Vec3{Between(-2.3f, 2.3f), 0, c + Between(-0.1f, 0.1f)});
            plate->topPlates.emplace_back(top);
        }
    }
}

// A vehicle that no longer exists does not count as missing, so it cannot keep the scene from
// being finished.
bool SpawnGenerator::AllFound() const {
    for (const auto& ref : spawnedAnimals)
        if (const Animal* a = ref.get(); a && a->waTapped() <= 0) return false;
    return true;
}

void SpawnGenerator::OnFrame() {
    const bool found = AllFound();
    // Written every frame, so a menu that appears later still gets the current state.
    if (auto* menu = dynamic_cast<GameMenu*>(AbstractMenu::GetMenu(MenuListID::GAME))) menu->isNext = found;
    // Once, when the last hidden vehicle turns up (a scene that hid none has nothing to celebrate).
    if (found && !celebrated_ && !spawnedAnimals.empty()) {
        // Set whether or not a celebration is attached, so this block runs once per scene.
        celebrated_ = true;
        // Every found vehicle joins in, but the one still acting: a second action would cut its own short.
        std::vector<Animal*> happy;
        for (const auto& ref : spawnedAnimals)
            if (Animal* a = ref.get(); a && !a->isActing()) happy.push_back(a);
        if (Celebration* party = celebration.get()) party->Play(happy);
    }
}

}  // namespace game
