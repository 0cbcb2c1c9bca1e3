#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/engine.hpp"
#include "engine/scene/dump.hpp"

using namespace engine;

namespace {

struct CameraCase {
    const char* name;
    bool ortho;
    Vec3 position;
    Vec3 euler;
};

// Compares each axis by itself, so a failure names the coordinate that is off.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Camera, ScreenAndWorldRoundTrip) {
    const CameraCase cases[] = {{"perspective at -10", false, {0, 0, -10}, {0, 0, 0}},
                                {"perspective moved and turned", false, {3, -2, -7}, {10, 25, 5}},
                                {"orthographic", true, {1, 1, -5}, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;  // 1280 x 720
        GameObject* go = GameObject::Create("cam");
        go->transform().SetLocalPosition(c.position);
        go->transform().SetLocalEulerAngles(c.euler);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = c.ortho;
        // x and y are pixels and z is the depth in front of the camera. The samples take the
        // centre, two opposite corners and a point only 0.5 away.
        for (Vec3 s : {Vec3{640, 360, 10}, Vec3{0, 0, 3}, Vec3{1280, 720, 25}, Vec3{100, 650, 0.5f}}) {
            Vec3 w = cam->ScreenToWorldPoint(s);
            ExpectNear(cam->WorldToScreenPoint(w), s);
            Ray r = cam->ScreenPointToRay({s.x, s.y, 0});
            // The point lies on the ray through its pixel.
            float along = Vec3::Dot(w - r.origin, r.direction);
            // The dot product is the distance along the ray only when the direction has length 1,
            // so this check also fails for a direction that is not normalised. The tolerance is
            // twice the usual one.
            ExpectNear(r.GetPoint(along), w, 2e-3f);
        }
    }
}

TEST(Camera, LooksAlongPlusZWithNegativeZNearer) {
    Engine e;
    GameObject* go = GameObject::Create("Main Camera");
    go->transform().SetLocalPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    // The world origin lies straight ahead of a camera at z = -10, so it lands in the middle of
    // the 1280 x 720 screen at depth 10.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {640, 360, 10});
    // Up and right in the world are up and right on screen (pixels from the lower-left).
    Vec3 ur = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(ur.x, 640);
    EXPECT_GT(ur.y, 360);
    // The same offset nearer the viewer (smaller z) looks larger.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, -5}).x, ur.x);
    // 60 degrees of vertical view: the top edge at distance 10 is tan(30) * 10 up.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, std::tan(30 * kDeg2Rad) * 10, 0}).y, 720, 0.01);
    ExpectNear(cam->ScreenPointToRay({640, 360, 0}).direction, {0, 0, 1});
}

// An untagged camera serves as main until a tagged one exists, even if the tagged one was created
// later. Once the tagged object is inactive it no longer counts, and the first camera is main
// again. Without a camera the result is null.
TEST(Camera, MainPrefersTheTaggedCamera) {
    Engine e;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = GameObject::Create("A")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    GameObject* tagged = GameObject::Create("B");
    tagged->tag = "MainCamera";
    Camera* second = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), second);
    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
}

// An object drawn by a camera of its own (the jigsaw's) is placed on screen through that camera, not the
// main one; its turn and scale are reported in the world.
TEST(Camera, TreeDumpPlacesEachObjectThroughTheCameraThatDrawsIt) {
    constexpr int kOwnLayer = 9;
    Engine e;  // 1280 x 720
    Camera::InstallDumpProjector();
    GameObject* mainGo = GameObject::Create("Main Camera");
    mainGo->tag = "MainCamera";
    mainGo->transform().SetLocalPosition({0, 0, -10});
    mainGo->AddComponent<Camera>()->cullingMask &= ~(1u << kOwnLayer);
    GameObject* world = GameObject::Create("OwnWorld");
    world->transform().SetLocalPosition({100, 0, 0});
    world->transform().SetLocalScale({2, 3, 1});
    GameObject* ownGo = GameObject::Create("OwnCamera", &world->transform());
    ownGo->transform().SetLocalPosition({0, 0, -10});
    Camera* own = ownGo->AddComponent<Camera>();
    own->depth = 5;
    own->cullingMask = 1u << kOwnLayer;
    own->drawRoot = world;
    GameObject* piece = GameObject::Create("Piece", &world->transform());
    piece->transform().SetLocalEulerAngles({0, 0, 30});
    GameObject* plain = GameObject::Create("Plain");
    for (GameObject* go : {world, ownGo, piece}) go->layer = kOwnLayer;

    Json d = TreeDump::Build(0);
    std::map<std::string, Json> byPath;
    for (auto& o : d["objects"]) byPath[o["path"].get<std::string>()] = o;
    ASSERT_TRUE(byPath.count("OwnWorld/Piece") && byPath.count("Plain"));
    const Json& p = byPath["OwnWorld/Piece"];
    EXPECT_NEAR(p["screen"][0].get<float>(), 640, 0.01);
    EXPECT_NEAR(p["screen"][1].get<float>(), 360, 0.01);
    EXPECT_NEAR(p["rotation"].get<float>(), 30, 0.01);
    EXPECT_NEAR(p["scale"][0].get<float>(), 2, 1e-4);
    EXPECT_NEAR(p["scale"][1].get<float>(), 3, 1e-4);
    EXPECT_NEAR(byPath["Plain"]["screen"][0].get<float>(), 640, 0.01);
    EXPECT_NEAR(byPath["Plain"]["rotation"].get<float>(), 0, 0.01);
    // The main camera draws its own layers only; the piece would be far off to its right.
    EXPECT_FALSE(mainGo->GetComponent<Camera>()->Draws(*piece));
    EXPECT_TRUE(own->Draws(*piece));
    EXPECT_FALSE(own->Draws(*plain));
}
