#include "content/menu/MenuParade.hpp"

#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/scenery/Scenery.hpp"
#include "engine/scene/resources.hpp"
#include "game/menu/MenuParade.hpp"

namespace content {

using namespace engine;

namespace {

using game::MenuParade;

// A vehicle built from its parts under parent, its pivot at the parent's origin.
MenuParade::Rider BuildRider(int index, Transform* parent, float pixelsPerUnit, int order) {
    MenuParade::Rider rider;
    GameObject* root = GameObject::Create(VehicleName(index), parent);
    rider.root = root;
    Reacts(root, game::TouchReaction::Kind::Bounce);
    const std::vector<VehiclePart>& parts = VehicleParts(index);
    for (size_t i = 0; i < parts.size(); ++i) {
        const VehiclePart& part = parts[i];
        // Wheels stay on the ground while the body bounces; whatever else moves rides with the body.
        bool wheel = part.name.rfind("wheel", 0) == 0;
        Transform* under = (i == 0 || wheel || !rider.body) ? &root->transform() : &rider.body->transform();
        GameObject* go =
            ArtObject(part.name, part.art,
                      {.position = {part.offset.x / pixelsPerUnit, part.offset.y / pixelsPerUnit, 0},
                       .pixelsPerUnit = pixelsPerUnit,
                       .sortingOrder = order,
                       .parent = under});
        if (part.motion == PartMotion::Flash) go->SetActive(false);  // beacons glow only in actions
        if (i == 0)
            rider.body = go;
        else
            rider.parts.push_back({go, part.motion});
    }
    return rider;
}

bool Flies(const VehicleRow& v) {
    return v.voice == VehicleVoice::Plane || v.voice == VehicleVoice::Helicopter;
}

// A lane of every vehicle of the table that flies (or of every one that does not).
void BuildLane(GameObject& root, bool flyers, float pixelsPerUnit) {
    auto* lane = root.AddComponent<MenuParade>();
    for (int i = 0; i < kVehicleCount; ++i)
        if (Flies(kVehicles[i]) == flyers)
            lane->riders.push_back(BuildRider(i, &root.transform(), pixelsPerUnit, 3));
}

}  // namespace

void RegisterMenuParades() {
    // Along the front of the meadow, below the menu's big buttons.
    Resources::RegisterTemplate(kRoadParadeTemplate, [](GameObject& root) {
        root.transform().SetLocalPosition({0, -4.45f, -0.5f});
        BuildLane(root, false, 190);
        auto* lane = root.GetComponent<MenuParade>();
        lane->firstWait = 0.5f;
    });
    // High in the sky, slower, rising and sinking a little.
    Resources::RegisterTemplate(kSkyParadeTemplate, [](GameObject& root) {
        root.transform().SetLocalPosition({0, 3.3f, 1});
        BuildLane(root, true, 200);
        auto* lane = root.GetComponent<MenuParade>();
        lane->fromX = -17;
        lane->toX = 17;
        lane->speed = 2.4f;
        lane->bounce = 0;
        lane->glide = 0.35f;
        lane->firstWait = 3;
        lane->minPause = 4;
        lane->maxPause = 8;
    });
}

}  // namespace content
