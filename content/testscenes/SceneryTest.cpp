/*
 * Assembles a scene from the shared scenery helpers, one function per part of the picture, all
 * called by BuildSceneryTest after it has made the camera. The parts share no variables: each
 * helper adds its objects to the scene and returns nothing. Links between components are made
 * inside a helper, such as the boat's to its water and the pinwheel's to its material, so those
 * objects must be created in the order shown. Overlap is arranged through sortingOrder, from 0 for
 * the sun to 25 for the bank, so a new object needs a number that fits between its neighbours.
 */
#include "content/testscenes/SceneryTest.hpp"

#include <cmath>

#include "content/art/NatureArt.hpp"
#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/scenery/Scenery.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/debug/FPS_Rate.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/MainCamera.hpp"
#include "game/scenery/Portal.hpp"
#include "game/scenery/SailAcross.hpp"
#include "game/scenery/ScaleToDirection.hpp"
#include "game/testscenes/FallingBoardDemo.hpp"
#include "game/testscenes/HopNowAndThen.hpp"

namespace content {

using namespace engine;

namespace {

// A round face of triangles whose texture coordinates form the disc inside the texture (so a turn
// about the texture's centre stays inside it).
std::shared_ptr<Mesh> DiscMesh(float radius) {
    // Vertex 0 is the centre and vertices 1 to 36 are the rim, 10 degrees apart; the triangle loop
    // below relies on this numbering.
    auto mesh = std::make_shared<Mesh>();
    engine::Mesh::Data& shape = mesh->Edit();
    constexpr int kSegments = 36;
    shape.vertices.push_back({0, 0, 0});
    shape.uv.push_back({0.5f, 0.5f});
    for (int i = 0; i < kSegments; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / kSegments;
        shape.vertices.push_back({radius * std::cos(t), radius * std::sin(t), 0});
        // The second coordinate runs against y: the top rim point (0, radius) gets (0.5, 0). With
        // a plus sign the picture would be mirrored top to bottom.
        shape.uv.push_back({0.5f + 0.5f * std::cos(t), 0.5f - 0.5f * std::sin(t)});
    }
    // The remainder closes the fan without a doubled rim vertex: i = 0 gives (0, 1, 2), and the
    // last one, i = 35, gives (0, 36, 1).
    for (int i = 0; i < kSegments; ++i)
        shape.triangles.insert(shape.triangles.end(), {0, 1 + i, 1 + (i + 1) % kSegments});
    return mesh;
}

void BuildBackdrop() {
    ArtObject("Sun", SunArt(), {.position = {-6.2f, 4.1f, 2}, .pixelsPerUnit = 110, .sortingOrder = 0});
    ArtObject("Cloud", CloudArt(), {.position = {1.5f, 4.3f, 2}, .pixelsPerUnit = 120, .sortingOrder = 1});
    ArtObject("Cloud2", CloudArt(), {.position = {5.8f, 2.9f, 2}, .pixelsPerUnit = 160, .sortingOrder = 1});
    ArtObject("Hills", HillsArt(), {.position = {0, -6.4f, 0.5f}, .pixelsPerUnit = 62, .sortingOrder = 2})
        ->transform()
        .SetLocalScale({1.3f, 1, 1});
}

void BuildMeadow() {
    SwayingTree("Tree", {-5.8f, -3.4f, 0.2f}, 1.0f, 5);
    for (int i = 0; i < 6; ++i) {
        // The sine moves each tuft by at most 0.3 from its 1.5 spacing, so the row looks uneven
        // while neighbours stay at least 0.9 apart. For i = 1 the sum is -8.5 + 1.5 + 0.26, about
        // -6.74. It depends on the index alone, so the row is the same on every run.
        float x = -8.5f + static_cast<float>(i) * 1.5f + 0.3f * std::sin(static_cast<float>(i) * 2.1f);
        GrassTuft("Grass" + std::to_string(i), {x, -5.0f + 0.15f * static_cast<float>(i % 2), -0.2f},
                  0.55f + 0.1f * static_cast<float>(i % 3), 0.8f + 0.15f * static_cast<float>(i), 45);
    }
    // A worm crawling over the front of the meadow, showing up at once, with its trail.
    WormSpot("WormSpot", {-7, -4.2f, -0.3f}, {{0, 0, 0}, {2, 0.35f, 0}, {4, -0.1f, 0}, {6.2f, 0.3f, 0}},
             {.wormTemplate = kGreenWormTemplate, .showUpDelay = 0, .useTrail = true});

    GameObject* car = ArtObject("Car", VehicleArt(7),
                                {.position = {-3.4f, -2.6f, 0}, .pixelsPerUnit = 190, .sortingOrder = 12});
    car->AddComponent<game::HopNowAndThen>();
    // Order 11 puts the shadow just under the car's 12; keep the two together when either changes.
    ShadowUnder(*car, {0, -0.75f, 0.01f}, {2.2f, 0.5f}, 11);

    // The board that falls, hinged at its bottom edge.
    GameObject* board = ArtObject("FallingBoard", BoardArt(),
                                  {.position = {0.6f, -3.3f, 0}, .pixelsPerUnit = 100, .sortingOrder = 14});
    board->AddComponent<BoxCollider>()->size = {2.4f, 3, 0.2f};
    // The board's origin is its bottom edge, where the hinge sits. Raising the 3-unit box by half
    // its height makes it span y = 0 to 3, the same height at which Top is placed; centred on the
    // origin, half of it would reach below the hinge.
    board->GetComponent<BoxCollider>()->center = {0, 1.5f, 0};
    // Forces do not move a kinematic body, so the board stands for as long as this flag is set.
    board->AddComponent<RigidBody>()->isKinematic = true;
    auto* hinge = board->AddComponent<HingeJoint>();
    hinge->anchor = {0, 0, 0};
    hinge->useSpring = true;
    hinge->spring = {1, 1, 0};
    hinge->useLimits = true;
    // The first two numbers bound the swing to a quarter turn, with 0 as the standing pose the
    // board is built in.
    hinge->limits = {-90, 0, 0.3f};
    board->AddComponent<game::FallingBoardDemo>();
    // Marks the board's top edge, so a dump shows whether it stands or lies.
    GameObject::Create("Top", &board->transform())->transform().SetLocalPosition({0, 3, 0});
}

void BuildPond() {
    game::Water2D* pond =
        WaterStrip("Pond", {9.2f, -3.6f, -0.1f}, {.width = 14, .depth = 2.4f, .columns = 28});
    GameObject* boat = ArtObject(
        "Boat", BoatArt(), {.position = {4.8f, -3.6f, -0.05f}, .pixelsPerUnit = 150, .sortingOrder = 19});
    auto* sail = boat->AddComponent<game::SailAcross>();
    // The boat needs the strip returned above, so the pond has to be built first. Both are placed
    // at y = -3.6.
    sail->water = pond;
    sail->halfRange = 1.8f;
    auto* facing = boat->AddComponent<game::ScaleToDirection>();
    facing->defSizeLock = 1;  // the art faces +x
    facing->scaleChangeSpeed = 0.15f;
    Bubbles("Bubbles", {5.2f, -4.8f, -0.2f}, true);
    // The bank hides where the water meets the meadow.
    ArtObject("Bank", BankArt(),
              {.position = {2.1f, -5.9f, -0.3f}, .pixelsPerUnit = 110, .sortingOrder = 25});

    // The pinwheel on its stick, its face turned by the swirl.
    GameObject* stick =
        ArtObject("PinwheelStick", StickArt(),
                  {.position = {-1.3f, -2.9f, 0.1f}, .pixelsPerUnit = 100, .sortingOrder = 6});
    // As a child of the stick, the wheel is placed relative to it: 3 units above the stick's y of
    // -2.9, which is 0.1 in the world.
    GameObject* wheel = GameObject::Create("Pinwheel", &stick->transform());
    wheel->transform().SetLocalPosition({0, 3, -0.01f});
    auto* face = wheel->AddComponent<MeshDrawer>();
    face->mesh = DiscMesh(0.8f);
    face->material = std::make_shared<Material>("Pinwheel");
    face->material->SetMainTexture(PinwheelTexture());
    face->sortingOrder = 7;
    auto* portal = wheel->AddComponent<game::Portal>();
    // Portal gets the very material the face is drawn with. A separate copy would take its changes
    // without showing them on the wheel.
    portal->portalMaterial = face->material;
    portal->timeScale = 2.5f;
    // The wind picks up: it starts slowly and gathers speed over three seconds.
    portal->timeScaleCurve = AnimationCurve::EaseInOut(0, 0.3f, 3, 1);
}

void BuildFrameRate() {
    GameObject* canvasGo = GameObject::Create("FpsCanvas");
    AddCanvas(*canvasGo, 10);
    UiText* text = Text("FPS_Rate", &canvasGo->transform(), "", 34, palette::Ink());
    // Anchors and pivot are all the top right corner, so the box keeps its distance of 24 from the
    // right edge and 16 from the top at any canvas size.
    Rect(&text->gameObject(), {.anchorMin = {1, 1},
                               .anchorMax = {1, 1},
                               .pivot = {1, 1},
                               .anchoredPosition = {-24, -16},
                               .sizeDelta = {260, 50}});
    text->gameObject().AddComponent<game::FPS_Rate>();
}

void BuildSceneryTest(Scene&) {
    GameObject* camGo = GameObject::Create("Main Camera");
    AddCamera(*camGo, palette::Sky());
    camGo->AddComponent<game::MainCamera>();
    BuildBackdrop();
    BuildMeadow();
    BuildPond();
    BuildFrameRate();
}

}  // namespace

void RegisterSceneryTestScene() {
    SceneManager::Register("SceneryTest", BuildSceneryTest);
}

}  // namespace content
