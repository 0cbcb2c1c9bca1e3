/*
 * Checks ray and point queries, falling bodies, hinges and contacts on small scenes whose results
 * can be worked out by hand. Objects are placed through their transforms, the engine is stepped,
 * and positions, angles or contact counts are read back. Queries and impulses take effect without
 * a step, while falling, swinging and contacts need frames. Hinged plates are held kinematic until
 * they are released and pushed, in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using testing_support::StepFrames;

namespace {

class PhysicsTest : public ::testing::Test {
  protected:
    // The collider's size is local and the scale multiplies it: size 1 at scale 3 is 3 units wide
    // in the world.
    GameObject* Box(const char* name, Vec3 pos, Vec3 euler, Vec3 scale, Vec3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->transform().SetEulerAngles(euler);
        go->transform().SetLocalScale(scale);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    Engine engine;
};

// Counts contact beginnings on its object.
class ContactCounter : public Component, public ContactHandler2D {
    ENGINE_COMPONENT(ContactCounter)
  public:
    int begun = 0;
    std::string lastOther;
    void OnContactBegin2D(Collider2D&, Collider2D& other) override {
        ++begun;
        lastOther = other.name();
    }
};

// Counterpart for box colliders. The handler receives the object's own collider first and the one
// it met second, so the name kept is that of the other object.
class ContactCounter3D : public Component, public ContactHandler3D {
    ENGINE_COMPONENT(ContactCounter3D)
  public:
    int begun = 0;
    std::string lastOther;
    void OnContactBegin3D(BoxCollider&, BoxCollider& other) override {
        ++begun;
        lastOther = other.name();
    }
};

}  // namespace

TEST_F(PhysicsTest, RaycastsHitTurnedAndScaledBoxesWhereTheyAre) {
    // A plank 4 wide, 1 tall at z = 5, turned 90° about z: now 1 wide and 4 tall.
    Box("Plank", {0, 0, 5}, {0, 0, 90}, {1, 1, 1}, {4, 1, 1});
    // A cube turned 45° about y at z = 20: its corner points at the viewer.
    Box("Diamond", {10, 0, 20}, {0, 45, 0}, {1, 1, 1}, {2, 2, 2});
    // A unit cube scaled 3× in x at x = -10.
    Box("Wide", {-10, 0, 5}, {0, 0, 0}, {3, 1, 1}, {1, 1, 1});
    struct Case {
        const char* name;
        Vec3 origin, dir;
        const char* hit;  // nullptr: no hit
        float distance;
    };
    // Turned by 45°, the 2 × 2 base points a corner at the ray; half its diagonal is √2, so the
    // hit comes at about 18.586.
    const float corner = 20 - std::sqrt(2.0f);
    // The plank's near face is at 5 - 0.5 = 4.5. Wide spans x from -11.5 to -8.5, so a ray at -8.6
    // still hits, and one from -20 travels 8.5 whatever the length of its direction. A ray that
    // starts inside a box does not report that box.
    std::vector<Case> cases = {
        {"plank front face", {0, 1.5f, 0}, {0, 0, 1}, "Plank", 4.5f},
        {"beside the turned plank", {1.0f, 0, 0}, {0, 0, 1}, nullptr, 0},
        {"where the unturned plank would be", {1.5f, 0, 0}, {0, 0, 1}, nullptr, 0},
        {"diamond corner", {10, 0, 0}, {0, 0, 1}, "Diamond", corner},
        {"diamond edge miss", {11.5f, 0, 0}, {0, 0, 1}, nullptr, 0},
        {"scaled cube near its end", {-8.6f, 0, 0}, {0, 0, 1}, "Wide", 4.5f},
        {"from the side, not unit length", {-20, 0, 5}, {5, 0, 0}, "Wide", 8.5f},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, nullptr, 0},
        {"from inside", {0, 0, 5}, {0, 0, 1}, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool got = Physics::Raycast(c.origin, c.dir, hit);
        // Stops at the first mismatch, because the hit is read below only when one was expected.
        ASSERT_EQ(got, c.hit != nullptr) << c.name;
        if (!got) continue;
        EXPECT_EQ(hit.gameObject()->name, c.hit) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        // The distance is in world units along the normalized direction, not in multiples of the
        // vector passed in.
        Vec3 expected = c.origin + c.dir.Normalized() * c.distance;
        EXPECT_NEAR(Vec3::Distance(hit.point, expected), 0, 1e-4f) << c.name;
        EXPECT_LT(Vec3::Dot(hit.normal, c.dir), 0) << c.name << ": the normal faces the ray";
    }
}

TEST_F(PhysicsTest, RaycastTakesTheNearestAndRespectsDistanceLayersAndActivity) {
    GameObject* far = Box("Far", {0, 0, 10}, {}, {1, 1, 1}, {1, 1, 1});
    GameObject* near = Box("Near", {0, 0, 5}, {}, {1, 1, 1}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), near);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 2u);
    // The near box's face is 4.5 away, just beyond the limit of 4.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
    near->layer = 5;
    // The mask has a bit for each layer to be hit. Clearing bit 5 hides the near box, so the ray
    // reaches the far one.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1u << 5)));
    EXPECT_EQ(hit.gameObject(), far);
    // An inactive object and a disabled collider are two separate ways to leave the queries; with
    // one of each, nothing remains to hit.
    near->SetActive(false);
    far->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, PointQueriesFollowTurnedScaledAndOffsetColliders) {
    GameObject* bar = GameObject::Create("Bar");
    bar->transform().SetEulerAngles({0, 0, 90});
    bar->AddComponent<BoxCollider2D>()->size = {4, 1};  // turned: 1 wide, 4 tall
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({10, 0, 0});
    ball->transform().SetLocalScale({2, 1, 1});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    // The scale of 2 also widens the radius along x, so the ball reaches from 10 to 14: 10.1 hits
    // and 9.9 misses.
    circle->offset = {1, 0};  // local offset, scaled: centre at x = 12
    GameObject* tilted = GameObject::Create("Tilted");
    tilted->transform().SetPosition({20, 0, 0});
    // The half height of 1 shrinks to cos 60° = 0.5 in this view, so y = 0.45 hits and 0.6 misses.
    // The width is unchanged, as x = 20.9 shows.
    tilted->transform().SetEulerAngles({60, 0, 0});  // leaning back: half as tall seen along z
    tilted->AddComponent<BoxCollider2D>()->size = {2, 2};
    struct Case {
        Vec2 p;
        const char* hit;
    };
    std::vector<Case> cases = {
        {{0, 1.9f}, "Bar"},    {{1.9f, 0}, nullptr},   {{0.4f, -1.9f}, "Bar"}, {{12, 0}, "Ball"},
        {{13.9f, 0}, "Ball"},  {{10.1f, 0}, "Ball"},   {{9.9f, 0}, nullptr},   {{20, 0.45f}, "Tilted"},
        {{20, 0.6f}, nullptr}, {{20.9f, 0}, "Tilted"},
    };
    for (const Case& c : cases) {
        Collider2D* got = Physics::OverlapPoint(c.p);
        EXPECT_EQ(got ? got->name() : std::string("(none)"), c.hit ? c.hit : "(none)")
            << c.p.x << "," << c.p.y;
    }
}

TEST_F(PhysicsTest, OverlapPointPrefersTheColliderNearestTheViewer) {
    // The nearest object, the one with the smallest z, is created second, so neither the first nor
    // the last one made wins by its order.
    for (auto [name, z] : {std::pair{"Back", 3.0f}, std::pair{"Front", -1.0f}, std::pair{"Middle", 0.0f}}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({0, 0, z});
        go->AddComponent<BoxCollider2D>();
    }
    ASSERT_TRUE(Physics::OverlapPoint({0.1f, 0.1f}));
    EXPECT_EQ(Physics::OverlapPoint({0.1f, 0.1f})->name(), "Front");
    EXPECT_EQ(Physics::OverlapPointAll({0.1f, 0.1f}).size(), 3u);
    EXPECT_EQ(Physics::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsTest, BodiesFallUnlessKinematicAndTurnFromOffCentreImpulses) {
    GameObject* a = GameObject::Create("Falling");
    auto* body = a->AddComponent<RigidBody>();
    body->angularDamping = 0;
    GameObject* k = GameObject::Create("Held");
    k->AddComponent<RigidBody>()->isKinematic = true;
    // Fixed steps of 0.02 s run inside frames of 1/60 s, so the counts differ: 60 timed frames
    // hold 50 steps.
    StepFrames(engine, 61);  // the first frame takes no time: one second, 50 fixed steps
    float t = 50 * 0.02f;
    // Semi-implicit Euler: y = -g·dt²·n(n+1)/2.
    EXPECT_NEAR(a->transform().position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    // Velocity is updated before position in each step, which is why the fall above is about 5.003
    // and not the 4.905 of the continuous formula.
    EXPECT_NEAR(body->velocity.y, -9.81f * t, 1e-3f);
    EXPECT_EQ(k->transform().position(), (Vec3{0, 0, 0}));

    GameObject* p = GameObject::Create("Plate");
    p->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* pb = p->AddComponent<RigidBody>();
    pb->planar = true;
    pb->gravityScale = 0;
    pb->AddImpulseAtPosition({1, 0, 0}, {0, 1, 0});  // push the top to the right: turns clockwise
    EXPECT_NEAR(pb->velocity.x, 1, 1e-6f);
    // With mass 1 the 2 × 2 plate has an inertia of (4 + 4) / 12 = 0.667. The impulse acts one
    // unit above the centre, giving -1 / 0.667 = -1.5; the minus sign means clockwise.
    EXPECT_NEAR(pb->angularVelocity.z, -1 / (2 * 4 / 12.0f), 1e-4f);
    pb->isKinematic = true;
    pb->AddImpulse({5, 0, 0});
    EXPECT_NEAR(pb->velocity.x, 1, 1e-6f) << "kinematic bodies take no impulses";
}

TEST_F(PhysicsTest, HingedPlateFallsOnItsEdgeAndRestsAtTheLimit) {
    // A plate 2 tall standing on its bottom edge, hinged there; pushed at its top towards the viewer.
    GameObject* plate = GameObject::Create("Plate");
    plate->transform().SetPosition({3, 1, 4});
    plate->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    auto* body = plate->AddComponent<RigidBody>();
    body->isKinematic = true;
    auto* hinge = plate->AddComponent<HingeJoint>();
    // The anchor is local to the plate. With the centre at y = 1 it puts the hinge line at (3, 0,
    // 4) in the world.
    hinge->anchor = {0, -1, 0};
    hinge->useSpring = true;
    hinge->spring = {1, 1, 1};
    hinge->useLimits = true;
    hinge->limits = {-90, 0};
    StepFrames(engine, 30);
    EXPECT_EQ(plate->transform().position(), (Vec3{3, 1, 4})) << "kinematic until released";
    EXPECT_FLOAT_EQ(hinge->angle(), 0);

    // Must come before the impulse, since a kinematic body ignores it.
    body->SetKinematic(false);
    body->AddImpulseAtPosition({0, 0, -2.5f}, {3, 2, 4});
    // A push towards negative z at the top turns the plate to negative angles, which is the side
    // the limits leave open.
    EXPECT_LT(hinge->velocity(), 0);
    for (int i = 0; i < 120; ++i) {
        StepFrames(engine);
        // Tested after each frame, because an overshoot that was corrected later would not show in
        // the final angle.
        ASSERT_GE(hinge->angle(), -90.0001f) << "never past the limit";
    }
    EXPECT_NEAR(hinge->angle(), -90, 1e-3f) << "down within two seconds";
    StepFrames(engine, 60);
    EXPECT_NEAR(hinge->angle(), -90, 1e-3f) << "and stays";
    EXPECT_NEAR(hinge->velocity(), 0, 1e-3f);
    EXPECT_NEAR(Vec3::Distance(plate->transform().TransformPoint({0, -1, 0}), {3, 0, 4}), 0, 1e-4f)
        << "the hinged edge stays put";
    Vec3 up = plate->transform().up();
    EXPECT_NEAR(up.z, -1, 1e-3f) << "lying flat, top towards the viewer";
    // The centre lies one unit from the hinge along the plate's up direction, which now points to
    // -z: 4 - 1 = 3.
    EXPECT_NEAR(plate->transform().position().z, 3, 1e-3f);
}

TEST_F(PhysicsTest, UnpushedHingedPlateStaysUpright) {
    GameObject* plate = GameObject::Create("Plate");
    plate->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    // This body is dynamic from the start. Its centre is straight above the hinge, so gravity has
    // no lever arm and nothing starts the fall.
    plate->AddComponent<RigidBody>();
    auto* hinge = plate->AddComponent<HingeJoint>();
    hinge->anchor = {0, -1, 0};
    hinge->useSpring = true;
    hinge->spring = {1, 1, 1};
    hinge->useLimits = true;
    hinge->limits = {-90, 0};
    StepFrames(engine, 120);
    EXPECT_NEAR(hinge->angle(), 0, 1e-4f);
    EXPECT_NEAR(plate->transform().position().y, 0, 1e-4f);
}

TEST_F(PhysicsTest, ContactBeginsOnceWhileOverlappingAndAgainAfterParting) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider2D>()->size = {1, 4};
    auto* wallCount = wall->AddComponent<ContactCounter>();
    GameObject* mover = GameObject::Create("Mover");
    mover->transform().SetPosition({-3, 0, 0});
    auto* shape = mover->AddComponent<CircleCollider2D>();
    int callbacks = 0;
    // A contact is reported in two ways, to this callback on the collider and to handler
    // components on the object; both are counted and must agree.
    shape->onContactBegin = [&](Collider2D&) { ++callbacks; };
    auto* body = mover->AddComponent<RigidBody>();
    body->gravityScale = 0;
    body->planar = true;
    // At 5 units a second the mover gets from x = -3 to nearly 2 within the 60 frames, clear of
    // the wall on the far side.
    body->velocity = {5, 0, 0};  // through the wall in about a second
    auto* moverCount = mover->AddComponent<ContactCounter>();
    // A second collider on a static object far away never touches.
    GameObject* other = GameObject::Create("Far");
    other->transform().SetPosition({0, 50, 0});
    other->AddComponent<BoxCollider2D>();

    // Bodies overlapping the wall say nothing of it: a kinematic one and a dynamic 3D one.
    GameObject* held = GameObject::Create("Held");
    held->AddComponent<BoxCollider2D>();
    held->AddComponent<RigidBody>()->isKinematic = true;
    GameObject* deep = GameObject::Create("Deep");
    deep->AddComponent<BoxCollider2D>();
    deep->AddComponent<RigidBody>()->gravityScale = 0;
    auto* heldCount = held->AddComponent<ContactCounter>();

    StepFrames(engine, 60);
    EXPECT_GT(mover->transform().position().x, 1.5f) << "passed through: contacts only report";
    // Held, Deep and the wall overlap at the origin from the first frame, so a count of 1 shows
    // that these pairs stay unreported.
    EXPECT_EQ(heldCount->begun, 1) << "only the planar mover touched it";
    EXPECT_EQ(wallCount->begun, 1) << "the mover only";
    EXPECT_EQ(moverCount->begun, 3) << "wall, held and deep";
    EXPECT_EQ(callbacks, 3);

    body->velocity = {-5, 0, 0};  // and back through
    StepFrames(engine, 60);
    // The contacts ended when the mover left, so the way back begins three new ones.
    EXPECT_EQ(moverCount->begun, 6);
    EXPECT_EQ(wallCount->begun, 2);
    EXPECT_EQ(callbacks, 6);
}

namespace {

// A plate 2 tall hinged at its bottom edge as the hide-and-seek plates are, at z; kinematic until pushed.
GameObject* HingedPlate(const char* name, float z, float bounciness) {
    GameObject* plate = GameObject::Create(name);
    plate->transform().SetPosition({0, 1, z});
    plate->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    plate->AddComponent<RigidBody>()->isKinematic = true;
    auto* hinge = plate->AddComponent<HingeJoint>();
    hinge->anchor = {0, -1, 0};
    hinge->useSpring = true;
    hinge->spring = {1, 1, 1};
    hinge->useLimits = true;
    // The third value is the bounciness: 0 lets the plate stop at the limit, 0.3 sends it back up
    // a little.
    hinge->limits = {-90, 0, bounciness};
    return plate;
}

void Release(GameObject* plate) {
    auto* body = plate->GetComponent<RigidBody>();
    body->SetKinematic(false);
    Vec3 p = plate->transform().position();
    // The plate is 2 tall, so one unit above its centre is the top edge, where the push has the
    // longest lever about the hinge.
    body->AddImpulseAtPosition({0, 0, -2.5f}, {p.x, p.y + 1, p.z});
}

struct FallTrace {
    std::vector<float> angles;  // every 1/30 s
    // Starts at the lower limit, the smallest angle expected, so any bounce raises it.
    float highestAfterFirstHit = -90;
    float restedAt = -1;  // seconds after the push; -1: never
};

// Pushes a bouncing plate and records its angle for four seconds at the given frame rate.
FallTrace Fall(double fps) {
    Engine engine;
    GameObject* plate = HingedPlate("Plate", 0, 0.3f);
    auto* hinge = plate->GetComponent<HingeJoint>();
    // The first frame takes no time. Spending it before the push makes each recorded frame count.
    engine.Step(1 / fps);
    Release(plate);
    FallTrace trace;
    bool hit = false;
    // Gives 2 at 60 fps and 1 at 30, so both runs record 4 × 30 = 120 angles. The rate must be a
    // multiple of 30; below 30 this would be 0 and the remainder below would divide by it.
    int perSample = static_cast<int>(fps / 30);
    for (int frame = 1; frame <= static_cast<int>(4 * fps); ++frame) {
        engine.Step(1 / fps);
        float a = hinge->angle();
        // Comes before hit is updated, so the frame of the first hit is not itself counted as part
        // of the bounce.
        if (hit) trace.highestAfterFirstHit = std::max(trace.highestAfterFirstHit, a);
        hit = hit || a <= -90 + 1e-4f;
        // Both conditions are needed: a plate about to bounce can be at the limit while it still
        // has speed.
        bool resting = std::fabs(a + 90) < 1e-4f && hinge->velocity() == 0;
        // Leaving the limit clears the time, so what remains at the end is the start of the last,
        // lasting rest.
        if (!resting)
            trace.restedAt = -1;
        else if (trace.restedAt < 0)
            trace.restedAt = static_cast<float>(frame / fps);
        if (frame % perSample == 0) trace.angles.push_back(a);
    }
    return trace;
}

}  // namespace

TEST(HingeFall, BouncesAtTheLimitRestsAndIsTheSameAtThirtyAndSixtyFps) {
    // The second run at 60 fps is there to be compared exactly with the first, while the run at 30
    // fps is compared sample by sample at equal times.
    FallTrace at60 = Fall(60), at30 = Fall(30), again = Fall(60);
    EXPECT_GT(at60.highestAfterFirstHit, -88) << "the first hit bounces it back up";
    EXPECT_LT(at60.highestAfterFirstHit, -60) << "a small bounce, not a second fall";
    ASSERT_GT(at60.restedAt, 0) << "comes to rest at the limit";
    EXPECT_LT(at60.restedAt, 3.0f);
    ASSERT_EQ(at30.angles.size(), at60.angles.size());
    for (size_t i = 0; i < at60.angles.size(); ++i)
        ASSERT_FLOAT_EQ(at30.angles[i], at60.angles[i])
            << "sample " << i << ": physics steps on its fixed step";
    EXPECT_EQ(again.angles, at60.angles) << "the same run gives the same fall";
}

TEST_F(PhysicsTest, FallingPlateBeginsContactsWithBoxesItSweepsThrough) {
    GameObject* back = HingedPlate("Back", 0, 0);
    // The back plate's top swings on a radius of 2. At z = -1.2 it is still √(4 - 1.44) = 1.6
    // high, so it meets the front plate below that plate's top.
    GameObject* front = HingedPlate("Front", -1.2f, 0);  // within reach of the back plate's top
    GameObject* aside = HingedPlate("Aside", -1.2f, 0);
    // Five units aside, its 2-wide box covers x from 4 to 6, while the falling plate stays between
    // -1 and 1.
    aside->transform().SetPosition({5, 1, -1.2f});  // out of its way
    auto* frontCount = front->AddComponent<ContactCounter3D>();
    auto* asideCount = aside->AddComponent<ContactCounter3D>();
    auto* backCount = back->AddComponent<ContactCounter3D>();
    StepFrames(engine, 10);
    EXPECT_EQ(frontCount->begun, 0) << "standing plates touch nothing";

    Release(back);
    StepFrames(engine, 120);
    // The boxes go on overlapping for the rest of the run, but the beginning is reported once, and
    // to both objects.
    EXPECT_EQ(frontCount->begun, 1);
    EXPECT_EQ(frontCount->lastOther, "Back");
    EXPECT_EQ(backCount->begun, 1);
    EXPECT_EQ(asideCount->begun, 0);
    EXPECT_TRUE(back->GetComponent<BoxCollider>()->Overlaps(*front->GetComponent<BoxCollider>()))
        << "no collision response: it lies through the front plate";
}
