/*
 * Turns a table of five themes into playable scenes in which vehicles hide behind plates that can
 * be tapped. Registration walks the table: every plate kind becomes a template built by
 * BuildPlate, and every theme becomes a scene built by BuildScene. Opening a scene frames the
 * camera, lets the theme's own function put up the scenery, then hands the loaded plate templates
 * and the standing places to a spawn generator, and last adds the touch and scene controllers with
 * the name banner. The table is static, so the scene builders can keep references into it.
 */
#include "content/hideseek/HideSeekScenes.hpp"

#include <cmath>
#include <functional>
#include <iterator>

#include "content/art/HideArt.hpp"
#include "content/art/NatureArt.hpp"
#include "content/art/SceneryArt.hpp"
#include "content/common/Build.hpp"
#include "content/common/Celebrate.hpp"
#include "content/hideseek/NameBanner.hpp"
#include "content/scenery/Scenery.hpp"
#include "content/sounds/sound_paths.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/hideseek/CameraFraming.hpp"
#include "game/hideseek/HideCloud.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/hideseek/SceneController.hpp"
#include "game/hideseek/ShadowsUnderVehicles.hpp"
#include "game/hideseek/SpawnGenerator.hpp"
#include "game/scenery/SailAcross.hpp"
#include "game/scenery/ScaleToDirection.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

namespace {

using ArtFn = std::shared_ptr<Art> (*)();

// A kind of plate: its picture, its size class (5 hides a vehicle, 0 lies in front) and its sounds.
struct PlateKind {
    // The last part of the template path, so it must be unique within its scene. Two scenes may
    // share one, as with Crate, because the path holds the scene's name as well.
    const char* name;
    ArtFn art;
    // BuildPlate only asks whether this is 5: any other number is built as a small plate, though
    // the number itself still goes to HidePlate.
    int size;
    // Each entry gets an AudioSource of its own on the plate. Only pointers are kept here, so the
    // strings must outlive the table and its copies.
    std::vector<const char*> sounds;
    float scale = 1;          // of its picture (the sky's clouds are drawn small)
    float fadeAfterFall = 0;  // seconds; a fallen cloud lying flat would look like a streak
};

struct Theme {
    // Also goes into the plates' template paths and the generator's sceneName, so renaming a scene
    // means changing the vehicle table's rows too.
    const char* scene;  // "Farm": scene "Play_Farm", vehicles under "Animals/Farm/"
    std::vector<PlateKind> plates;
    std::vector<Vec2> places;  // x, depth; five units apart, so that found vehicles stand side by side
    // Becomes the spawn generator's height. The scenery has its own ground line: the farm's plates
    // stand at -3.0 while its ground reaches up to -1.4, so ground shows behind their feet.
    float groundY;             // where the plates stand
    const char* music;
    std::function<void()> decorate;
};

// Where the plates' vehicles stand (depth 0, the taps' plane) and how far the camera looks back.
constexpr float kGeneratorZ = -0.6f, kContentZShift = 0.6f, kCameraDistance = 18;
// Draw orders: backdrop below 10, plates, vehicles and their shadows at 9 to 10, the front above.
constexpr int kPlateOrder = 10, kShadowOrder = 9, kFrontOrder = 45;

// Asks IsExist before Instance, and tests the pointer too; with no sound controller the source is
// simply left unrouted.
void RouteToEnvironment(AudioSource* source) {
    if (game::SoundController::IsExist())
        if (game::SoundController* s = game::SoundController::Instance()) s->SetToEnvMixerGroup(source);
}

// The body turns about its box's bottom edge. A hiding plate (class 5) is raised by half its top at
// its first frame, so its box reaches from below the hidden vehicle's wheels to above its roof; a
// small plate stands with its foot in front of the wheels.
void BuildPlate(GameObject& root, const PlateKind& kind) {
    auto* plate = root.AddComponent<game::HidePlate>();
    plate->animalMaxSize = kind.size;
    // The generator stands at z -0.6, so a shift of 0.6 puts a hidden vehicle at depth 0, where
    // taps are measured. Small plates hide nothing and shift nothing.
    plate->contentZShift = kind.size == 5 ? kContentZShift : 0;
    // One above the plates' own order, so a found vehicle is drawn over plates still standing
    // beside it.
    plate->foundVehicleOrder = kPlateOrder + 1;
    plate->fadeAfterFall = kind.fadeAfterFall;
    for (const char* sound : kind.sounds) {
        auto* source = root.AddComponent<AudioSource>();
        source->SetClip(AudioClip::Load(sound));
        RouteToEnvironment(source);
    }
    std::shared_ptr<Art> art = kind.art();
    const float w = art->size.x / 100 * kind.scale, h = art->size.y / 100 * kind.scale;
    // For class 5 the division by 1.5 allows for the later raise by half the top. With h = 4 the
    // bottom is -5.1 / 1.5 = -3.4 and the top 0.6; raised by 0.3, the box runs from -3.1 to 0.9.
    // The bottom ends at -3.1 for every h, so a taller picture only grows upwards.
    const float bottom = kind.size == 5 ? -(3.1f + h / 2) / 1.5f : -2.3f;
    GameObject* body = GameObject::Create("Body", &root.transform());
    // Kinematic, so gravity does not pull the plate down while it stands.
    body->AddComponent<RigidBody>()->isKinematic = true;
    auto* box = body->AddComponent<BoxCollider>();
    box->center = {0, bottom + h / 2, 0};
    // Hiding plates are drawn a quarter wider: a vehicle is wider than it is tall.
    const float wide = kind.size == 5 ? 1.25f : 1.0f;
    // A tenth narrower than the drawn picture: a hiding plate with w = 4 is drawn 5 wide and gets
    // a box of 4.5. The height is not trimmed, since the sums above depend on it.
    box->size = {w * wide * 0.9f, h, 0.3f};
    // The picture is drawn at its plain size and scaled here, while w and h already hold
    // kind.scale for the box. BigCloud, at 1.4, is thus stretched 1.75 across and 1.4 up. The
    // scale sits on the picture alone, so the box on the body is not scaled twice.
    ArtObject("Art", art,
              {.position = {0, bottom, 0},
               .pixelsPerUnit = 100,
               .sortingOrder = kPlateOrder,
               .parent = &body->transform()})
        ->transform()
        .SetLocalScale({wide * kind.scale, kind.scale, 1});
}

// Used both to register a template and to load it, so the two cannot drift apart.
std::string PlatePath(const Theme& t, const PlateKind& k) {
    return std::string("Plates/") + t.scene + "/" + k.name;
}

// Puffs up when tapped (the "Action" trigger), and speaks from its second tap.
std::shared_ptr<AnimatorController> CloudPuff() {
    // One controller serves all clouds in all scenes, so a change made to it through one cloud
    // would show in the others.
    static std::shared_ptr<AnimatorController> controller;
    if (controller) return controller;
    auto clip = std::make_shared<AnimationClip>("Puff", 0.7f);
    AnimationCurve k({{0, 1}, {0.15f, 1.25f}, {0.35f, 0.92f}, {0.55f, 1.05f}, {0.7f, 1}});
    // The track names the child "Puff" that TapCloud creates. Only the picture swells, and the tap
    // box on the parent keeps its size.
    clip->Add("Puff", ClipProperty::ScaleX, k);
    clip->Add("Puff", ClipProperty::ScaleY, k);
    controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr, true);
    controller->AddState("Action", clip);
    controller->AddTransition("", "Action", "Action");
    // Lets a tap during a puff start it afresh. It must directly follow its AddTransition, because
    // back() means the transition added last.
    controller->transitions.back().toSelf = true;
    controller->AddTransition("Action", "Idle", "");
    return controller;
}

void TapCloud(const std::string& name, Vec3 at, float pixelsPerUnit) {
    GameObject* go = GameObject::Create(name);
    // Kept inactive while it is put together, so that its components wake with the animator, box
    // and picture already in place.
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* cloud = go->AddComponent<game::HideCloud>();
    auto* animator = go->AddComponent<Animator>();
    animator->controller = CloudPuff();
    cloud->myAnimator = animator;
    // Fits the tap box to the picture's scale: at 55 pixels per unit k is about 1.82, giving a box
    // of roughly 5.1 by 2.7, and a smaller number gives a bigger cloud and a bigger box.
    const float k = 100 / pixelsPerUnit;
    go->AddComponent<BoxCollider>()->size = {2.8f * k, 1.5f * k, 0.2f};
    auto* whoosh = go->AddComponent<AudioSource>();
    whoosh->SetClip(AudioClip::Load(sounds::kWhoosh));
    RouteToEnvironment(whoosh);
    ArtObject("Puff", CloudArt(),
              {.pixelsPerUnit = pixelsPerUnit, .sortingOrder = 2, .parent = &go->transform()});
    go->SetActive(true);
}

// The far layers share a ladder of orders: sky 0, sun 1, tap clouds 2, hills 3, ground 4. New
// scenery has to find its rung there, since the order is set apart from the depth.
void Sky(bool rainbow) {
    Backdrop(ArtObject("Sky", SkyArt(rainbow),
                       {.position = {0, 2.5f, 30}, .pixelsPerUnit = 17, .sortingOrder = 0}));
    // In the sky's glow (seen from the camera).
    Reacts(ArtObject("Sun", SunArt(), {.position = {-18, 16.5f, 20}, .pixelsPerUnit = 40, .sortingOrder = 1}),
           game::TouchReaction::Kind::Spin);
}

void Ground(const char* fill, const char* rim, float top) {
    // The picture stands on its lower edge, so its height is worked out to end at top: for -1.4
    // that is 15.6 units, or 1560 at 100 pixels per unit. The low bottom keeps the lower edge far
    // down.
    const float bottom = -17;
    Backdrop(ArtObject("Ground", GroundArt(fill, rim, 9000, (top - bottom) * 100),
                       {.position = {0, bottom, 8}, .pixelsPerUnit = 100, .sortingOrder = 4}));
}

void Hills(float y) {
    GameObject* hills =
        ArtObject("Hills", HillsArt(), {.position = {0, y, 9}, .pixelsPerUnit = 40, .sortingOrder = 3});
    // Stretched sideways only, so the hills span the view without growing taller.
    hills->transform().SetLocalScale({2.0f, 1, 1});
    Backdrop(hills);
}

// Grass along the front, each tuft with its own wind.
void FrontGrass(float y, float z, float from, float to, float step) {
    // Place, height and the two last factors all follow from the index, so a scene looks the same
    // each time. The index restarts with each call, so a scene with two stretches has two objects
    // named Grass0.
    int i = 0;
    // The step must be above zero or the loop never ends. From -20 to 20 by 3.2 gives 13 tufts,
    // the last near 18.4; the sine moves each by up to 0.4 so that the row does not look ruled.
    for (float x = from; x <= to; x += step, ++i)
        GrassTuft("Grass" + std::to_string(i), {x + 0.4f * std::sin(i * 2.1f), y + 0.15f * (i % 2), z},
                  0.9f + 0.15f * (i % 3), 0.8f + 0.1f * (i % 4), kFrontOrder);
}

// Both paths start at their spot and head for the middle, 7.5 units from the left and 5 from the
// right. The delays of 1 and 4 keep the worms from first showing up together.
void Worms(float y, float z) {
    WormSpot("WormSpotLeft", {-13, y, z}, {{0, 0, 0}, {2.5f, 0.3f, 0}, {5, -0.1f, 0}, {7.5f, 0.25f, 0}},
             {.wormTemplate = kGreenWormTemplate, .showUpDelay = 1, .useTrail = true});
    WormSpot("WormSpotRight", {12.5f, y + 0.3f, z}, {{0, 0, 0}, {-2.5f, 0.25f, 0}, {-5, -0.05f, 0}},
             {.wormTemplate = kPinkWormTemplate, .showUpDelay = 4});
}

void DecorateFarm() {
    Sky(false);
    Hills(-2.6f);
    Ground("#62c15a", "#8fd672", -1.4f);
    Reacts(ArtObject("Barn", BarnArt(),
                     {.position = {-14.5f, -2.2f, 6}, .pixelsPerUnit = 55, .sortingOrder = 5}),
           game::TouchReaction::Kind::Bounce);
    Reacts(
        ArtObject("Fence", FenceArt(), {.position = {12, -2.4f, 6}, .pixelsPerUnit = 45, .sortingOrder = 5}),
        game::TouchReaction::Kind::Wiggle);
    SwayingTree("TreeLeft", {-18.5f, -5.2f, 1.5f}, 2.2f, 6);
    SwayingTree("TreeRight", {18.5f, -5.0f, 2}, 2.0f, 6);
    TapCloud("CloudLeft", {-6, 9.5f, 8}, 55);
    TapCloud("CloudRight", {10, 11, 10}, 50);
    FrontGrass(-7.6f, -5, -20, 20, 3.2f);
    Worms(-7.0f, -4.2f);
}

// The front grass comes in two stretches, leaving the middle from -10 to 11 bare.
void DecorateBuildingSite() {
    Sky(false);
    Ground("#e9c46a", "#f4d58d", -1.6f);
    Reacts(
        ArtObject("Crane", CraneArt(), {.position = {15, -2.3f, 7}, .pixelsPerUnit = 55, .sortingOrder = 5}),
        game::TouchReaction::Kind::Wiggle);
    Reacts(ArtObject("Bricks", BricksArt(),
                     {.position = {-15.5f, -3.0f, 5}, .pixelsPerUnit = 45, .sortingOrder = 5}),
           game::TouchReaction::Kind::Bounce);
    SwayingTree("Tree", {-19, -5.4f, 2}, 2.0f, 6);
    TapCloud("CloudLeft", {-9, 10.5f, 9}, 50);
    TapCloud("CloudRight", {7, 9.5f, 8}, 60);
    FrontGrass(-7.6f, -5, -20, -10, 2.6f);
    FrontGrass(-7.6f, -5, 11, 20, 2.6f);
}

void DecorateTown() {
    Sky(false);
    Ground("#ced4da", "#e9ecef", -1.6f);
    Reacts(ArtObject("HousesLeft", HousesArt(),
                     {.position = {-17, -2.1f, 8}, .pixelsPerUnit = 55, .sortingOrder = 5}),
           game::TouchReaction::Kind::Bounce);
    Reacts(ArtObject("HousesRight", HousesArt(),
                     {.position = {19, -2.1f, 8}, .pixelsPerUnit = 55, .sortingOrder = 5}),
           game::TouchReaction::Kind::Bounce);
    SwayingTree("TreeLeft", {-18, -5.2f, 2}, 2.0f, 6);
    SwayingTree("TreeRight", {18, -5.2f, 2}, 2.1f, 6);
    TapCloud("Cloud", {3, 10.5f, 9}, 50);
    // Order 44 puts the road over plates and vehicles but just behind the grass at 45, which also
    // stands slightly nearer, at -4.2 against -4.
    ArtObject("Road", RoadArt(), {.position = {0, -8.9f, -4}, .pixelsPerUnit = 100, .sortingOrder = 44})
        ->transform()
        .SetLocalScale({1.4f, 1, 1});
    FrontGrass(-6.6f, -4.2f, -20, 20, 3.6f);
}

void DecorateHarbour() {
    Sky(false);
    // Drawn like the ground but 17 units high from -17, so the sea's edge lies at height 0. The
    // quay added below ends at -2.6, which leaves a band of sea showing above it.
    Backdrop(ArtObject("Sea", GroundArt("#48cae4", "#90e0ef", 9000, 1700),
                       {.position = {0, -17, 9}, .pixelsPerUnit = 100, .sortingOrder = 3}));
    Reacts(ArtObject("Lighthouse", LighthouseArt(),
                     {.position = {17, -0.8f, 9}, .pixelsPerUnit = 40, .sortingOrder = 4}),
           game::TouchReaction::Kind::Blink);
    Reacts(
        ArtObject("FarBoat", BoatArt(), {.position = {-3, -0.7f, 9}, .pixelsPerUnit = 70, .sortingOrder = 4}),
        game::TouchReaction::Kind::Wiggle);
    Ground("#b8c0cc", "#dde2ea", -2.6f);
    SwayingTree("Tree", {-18.5f, -5.2f, 2}, 2.0f, 6);
    TapCloud("CloudLeft", {-7, 10, 9}, 55);
    TapCloud("CloudRight", {9, 11.5f, 10}, 50);
    FrontGrass(-6.2f, -3.5f, -20, -12, 2.5f);
    FrontGrass(-6.2f, -3.5f, 12, 20, 2.5f);
    // Built before the boats because both are given this same water to sail on.
    game::Water2D* water = WaterStrip("Harbour", {0, -6.0f, -4.5f}, {.width = 46, .depth = 4, .columns = 46});
    for (float x : {-6.0f, 7.0f}) {
        // Named Boat-6 and Boat7 after their places. Order 19 draws them over plates and found
        // vehicles, and z -4.6 sets them just in front of the water.
        GameObject* boat =
            ArtObject("Boat" + std::to_string(static_cast<int>(x)), BoatArt(),
                      {.position = {x, -6.0f, -4.6f}, .pixelsPerUnit = 110, .sortingOrder = 19});
        Reacts(boat, game::TouchReaction::Kind::Wiggle);
        auto* sail = boat->AddComponent<game::SailAcross>();
        sail->water = water;
        sail->halfRange = 3;
        // Two speeds, so the boats do not move in step.
        sail->speed = x < 0 ? 0.35f : 0.5f;
        auto* facing = boat->AddComponent<game::ScaleToDirection>();
        facing->defSizeLock = 1;  // the art faces +x
        facing->scaleChangeSpeed = 0.15f;
    }
    Bubbles("Bubbles", {-11, -8.5f, -4.7f}, true);
}

// The only scene without ground: the island takes its place, so trees and grass keep to its width
// and stand slightly nearer than its z of -1, with the trees one order above it.
void DecorateSky() {
    Sky(true);
    Reacts(ArtObject("Island", IslandArt(),
                     {.position = {0, -10.6f, -1}, .pixelsPerUnit = 55, .sortingOrder = 6}),
           game::TouchReaction::Kind::Bounce);
    SwayingTree("Tree", {-9.5f, -5.1f, -1.1f}, 1.5f, 7);
    SwayingTree("TreeRight", {10, -5.2f, -1.1f}, 1.3f, 7);
    TapCloud("CloudLeft", {-15, 8, 6}, 45);
    TapCloud("CloudTop", {4, 11.5f, 10}, 45);
    TapCloud("CloudRight", {17, 6, 7}, 50);
    FrontGrass(-5.6f, -1.3f, -8, 8, 3.2f);
}

// Built on the first call and never changed after, so references to its entries stay good until
// the program ends. The order here is the order of registration. Entries are filled by position,
// so a field added to PlateKind or Theme belongs at the end or in every row.
const std::vector<Theme>& Themes() {
    static const std::vector<Theme> themes = {
        {"Farm",
         {{"Bush", BushArt, 5, {sounds::kRustle[0], sounds::kRustle[1]}},
          {"Haystack", HaystackArt, 5, {sounds::kThud, sounds::kRustle[1]}},
          {"Pumpkin", PumpkinArt, 0, {sounds::kThud}},
          {"Daisies", DaisiesArt, 0, {sounds::kRustle[0]}}},
         {{-10, 0.4f}, {-5, 0}, {0, 0.8f}, {5, 0}, {10, 0.4f}},
         -3.0f,
         sounds::kPlayMusic[0],
         DecorateFarm},
        {"Building_Site",
         {{"Crate", CrateArt, 5, {sounds::kKnock[0], sounds::kKnock[1]}},
          {"SandPile", SandPileArt, 5, {sounds::kThud}},
          {"Cone", ConeArt, 0, {sounds::kKnock[1]}},
          {"Bricks", BricksArt, 0, {sounds::kKnock[0], sounds::kThud}}},
         {{-10, 0}, {-5, 0.7f}, {0, 0}, {5, 0.7f}, {10, 0}},
         -3.0f,
         sounds::kPlayMusic[2],
         DecorateBuildingSite},
        {"Town",
         {{"Parcel", ParcelArt, 5, {sounds::kKnock[0], sounds::kThud}},
          {"Hedge", HedgeArt, 5, {sounds::kRustle[0], sounds::kRustle[1]}},
          {"Kiosk", KioskArt, 5, {sounds::kKnock[1]}},
          {"Mailbox", MailboxArt, 0, {sounds::kKnock[1]}},
          {"FlowerTub", FlowerTubArt, 0, {sounds::kRustle[1]}}},
         {{-10, 0.3f}, {-5, 0}, {0, 0.6f}, {5, 0}, {10, 0.3f}},
         -2.6f,
         sounds::kPlayMusic[3],
         DecorateTown},
        {"Harbour",
         {{"Container", ContainerArt, 5, {sounds::kKnock[0], sounds::kThud}},
          {"Crate", CrateArt, 5, {sounds::kKnock[1]}},
          {"Barrel", BarrelArt, 0, {sounds::kKnock[0]}},
          {"Buoy", BuoyArt, 0, {sounds::kThud}}},
         {{-7.5f, 0}, {-2.5f, 0.6f}, {2.5f, 0}, {7.5f, 0.6f}},
         -2.2f,
         sounds::kPlayMusic[1],
         DecorateHarbour},
        {"Sky",
         {{"BigCloud", BigCloudArt, 5, {sounds::kWhoosh}, 1.4f, 0.8f},
          {"LittleCloud", LittleCloudArt, 0, {sounds::kWhoosh}, 1.2f, 0.8f}},
         {{-10, 0.5f}, {-5, 0}, {0, 0.8f}, {5, 0}, {10, 0.5f}},
         -1.2f,
         sounds::kPlayMusic[4],
         DecorateSky},
    };
    return themes;
}

// Runs each time the scene is opened and needs the plate templates registered beforehand.
void BuildScene(const Theme& theme) {
    GameObject::Create("CameraFraming")->AddComponent<game::CameraFraming>()->distance = kCameraDistance;
    theme.decorate();

    GameObject* generatorGo = GameObject::Create("SpawnGenerator");
    generatorGo->transform().SetPosition({0, theme.groundY, kGeneratorZ});
    auto* generator = generatorGo->AddComponent<game::SpawnGenerator>();
    generator->sceneName = theme.scene;
    // A kind whose template cannot be loaded is left out. The generator gets the HidePlate of the
    // loaded template, not a plate placed in the scene.
    for (const PlateKind& k : theme.plates)
        if (GameObject* proto = Resources::Load(PlatePath(theme, k)))
            generator->hidePlates.emplace_back(proto->GetComponent<game::HidePlate>());
    int n = 0;
    // Vec2's second number is depth here, not height; the height comes from the generator's own
    // position.
    for (Vec2 p : theme.places)
        generator->preDefSpoints.push_back({.name = "SpawnPoint" + std::to_string(n++), .position = p});
    // At order 9 the shadows lie under plates and found vehicles, yet over scenery, which keeps to
    // 7 or less behind them.
    generatorGo->AddComponent<game::ShadowsUnderVehicles>()->shape =
        GroundShadow({0, -1.6f, 0.05f}, {4.8f, 0.9f}, kShadowOrder);
    // In front of the plates, across the top of the view.
    generator->celebration = Celebrate(GameObject::Create("Celebration"), kGeneratorZ - 3, sounds::kCheerTune,
                                       {std::begin(sounds::kPraise), std::end(sounds::kPraise)});

    // Taps on plates and vehicles, the scene's music and the name banner.
    GameObject* controller = GameObject::Create("SceneController");
    controller->AddComponent<game::TouchLocalController>();
    auto* scene = controller->AddComponent<game::SceneController>();
    // Both music slots get the same piece, so the scene has one tune whichever slot is played.
    scene->music1 = scene->music2 = theme.music;
    BuildNameBanner(scene);
}

}  // namespace

// Read from the table on each call, so a new theme appears here without further work.
std::vector<std::string> HideSeekScenes() {
    std::vector<std::string> out;
    for (const Theme& t : Themes()) out.emplace_back(t.scene);
    return out;
}

void RegisterHideSeekScenes() {
    for (const Theme& theme : Themes()) {
        // The kind is copied into the builder, which therefore does not depend on the loop
        // variable.
        for (const PlateKind& kind : theme.plates)
            Resources::RegisterTemplate(PlatePath(theme, kind),
                                        [kind](GameObject& root) { BuildPlate(root, kind); });
        // Captured by reference, which works because the loop runs over the static table itself
        // and not over a copy.
        SceneManager::Register(HideSeekSceneName(theme.scene), [&theme](Scene&) { BuildScene(theme); });
    }
}

}  // namespace content
