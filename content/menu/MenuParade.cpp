#include "content/menu/MenuParade.hpp"

#include <cmath>

#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/scenery/Scenery.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/resources.hpp"
#include "engine/time/time.hpp"

namespace content {

using namespace engine;

namespace {

// One lane of the parade: now and then one of its vehicles crosses from fromX to toX, bouncing a little,
// wheels rolling and rotors spinning; then the lane rests a while.
class MenuParade : public Component {
    ENGINE_COMPONENT(MenuParade)
  public:
    struct Part {
        Ref<GameObject> object;
        PartMotion motion = PartMotion::Fixed;
    };
    struct Rider {
        Ref<GameObject> root;
        Ref<GameObject> body;
        std::vector<Part> parts;
    };
    std::vector<Rider> riders;
    float fromX = -13.5f, toX = 13.5f;  // just beyond the edges of a 21:9 screen
    float speed = 3;                    // units a second
    float firstWait = 0;                // before the first crossing
    float minPause = 2, maxPause = 5;
    float bounce = 0.05f;  // how high the body bounces
    float glide = 0;       // how far a flyer rises and sinks on its way

  protected:
    void OnActivate() override {
        for (Rider& r : riders)
            if (r.root) r.root->SetActive(false);
        wait_ = firstWait;
        current_ = -1;
    }
    void OnFrame() override {
        float dt = static_cast<float>(Time::deltaTime());
        if (current_ < 0) {
            wait_ -= dt;
            if (wait_ <= 0) Start();
            return;
        }
        Rider& r = riders[static_cast<size_t>(current_)];
        if (!r.root) return;
        x_ += speed * dt;
        float t = static_cast<float>(Time::time());
        r.root->transform().SetLocalPosition({x_, glide * std::sin(x_ * 0.5f), 0});
        if (r.body) r.body->transform().SetLocalPosition({0, bounce * std::fabs(std::sin(t * 7)), 0});
        for (Part& p : r.parts) {
            if (!p.object) continue;
            Transform& tr = p.object->transform();
            switch (p.motion) {
                case PartMotion::Roll:
                    tr.SetLocalEulerAngles({0, 0, -x_ * 320});
                    break;
                case PartMotion::SpinFlat:
                    tr.SetLocalScale({std::cos(t * 16), 1, 1});
                    break;
                case PartMotion::SpinUpright:
                    tr.SetLocalScale({1, std::cos(t * 20), 1});
                    break;
                case PartMotion::Swing:
                    tr.SetLocalEulerAngles({0, 0, 10 * std::sin(t * 3)});
                    break;
                case PartMotion::Blink:  // a blink every three seconds or so
                    tr.SetLocalScale({1, std::fmod(t, 3.1f) < 0.12f ? 0.15f : 1.0f, 1});
                    break;
                default:  // the rest belongs to the characters' tricks
                    break;
            }
        }
        if (x_ < toX) return;
        r.root->SetActive(false);
        current_ = -1;
        wait_ = Random::Range(minPause, maxPause);
    }

  private:
    void Start() {
        if (riders.empty()) return;
        int pick = Random::Range(0, static_cast<int>(riders.size()));
        if (pick == last_ && riders.size() > 1) pick = (pick + 1) % static_cast<int>(riders.size());
        current_ = last_ = pick;
        x_ = fromX;
        if (GameObject* root = riders[static_cast<size_t>(pick)].root.get()) {
            root->transform().SetLocalPosition({x_, 0, 0});
            root->SetActive(true);
        }
    }

    float wait_ = 0, x_ = 0;
    int current_ = -1, last_ = -1;
};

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
