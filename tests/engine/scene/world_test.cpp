/*
 * Tests the object tree and what drives it: component life cycle, deferred destruction, timers,
 * coroutines, scene loads, lookups and transforms. A Recorder component writes the calls it gets
 * into a shared Journal, and a Mutator runs a test's function from inside its frame call. The
 * tests build objects, step whole frames with StepFrames and compare the journal or the state left
 * behind. Frames are stepped at 60 a second, so the expected frame numbers and times can be worked
 * out exactly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::StepFrames;
using Lines = std::vector<std::string>;

namespace {

// googletest builds a new fixture for each test, so each has its own engine, while the journal
// outlives them and must be emptied first.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override { Journal().clear(); }
    Engine engine;
};

// A component that changes the tree from inside its own frame call.
class Mutator : public Component {
    ENGINE_COMPONENT(Mutator)
  public:
    std::function<void()> onFrame;

  protected:
    void OnFrame() override {
        // Calling an empty std::function throws, and several tests use a Mutator only as a plain
        // component for timers or routines.
        if (onFrame) onFrame();
    }
};

// A component that holds a loaded asset, as a drawer holds its art or a source its clip.
struct Blob {
    int n;
};
class Holder : public Component {
    ENGINE_COMPONENT(Holder)
  public:
    std::shared_ptr<Blob> asset;
};

}  // namespace

TEST_F(WorldTest, LifecycleOrders) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> run;
        Lines expected;
    };
    std::vector<Case> cases = {
        {"created active: create+activate at once, first frame then frame, after",
         [](Engine& e) {
             GameObject::Create("A")->AddComponent<Recorder>("a");
             StepFrames(e);
         },
         {"a:create", "a:activate", "a:first", "a:frame", "a:after"}},
        {"created inactive: nothing until activated, then create+activate, first on the next frame",
         [](Engine& e) {
             GameObject* go = GameObject::Create("A");
             // Switched off before the component is added; on an active object AddComponent would
             // log create and activate at once. The -- line then splits what came before
             // activation from what came after.
             go->SetActive(false);
             go->AddComponent<Recorder>("a");
             StepFrames(e);
             Journal().push_back("--");
             go->SetActive(true);
             StepFrames(e);
         },
         {"--", "a:create", "a:activate", "a:first", "a:frame", "a:after"}},
        {"deactivated and reactivated: create once, activate twice",
         [](Engine& e) {
             GameObject* go = GameObject::Create("A");
             auto* r = go->AddComponent<Recorder>("a");
             // Leaves the frame and after lines out of the journal; first is still logged. No
             // frame is stepped after the last SetActive, so the list ends with the second
             // activate.
             r->recordFrames = false;
             StepFrames(e);
             go->SetActive(false);
             go->SetActive(true);
         },
         {"a:create", "a:activate", "a:first", "a:deactivate", "a:activate"}},
        {"a parent deactivated reaches its children, parents first",
         [](Engine&) {
             GameObject* p = GameObject::Create("P");
             p->AddComponent<Recorder>("p")->recordFrames = false;
             GameObject::Create("C", &p->transform())->AddComponent<Recorder>("c")->recordFrames = false;
             p->SetActive(false);
         },
         {"p:create", "p:activate", "c:create", "c:activate", "p:deactivate", "c:deactivate"}},
        {"destroy is deferred to the end of the frame; deactivate then destroyed",
         [](Engine& e) {
             GameObject* go = GameObject::Create("A");
             go->AddComponent<Recorder>("a");
             auto* m = go->AddComponent<Mutator>();
             // The object is destroyed while its own frame call runs, yet the after line of that
             // frame still follows; deactivate and destroyed come at its end. The second frame
             // adds no line, as the object is gone.
             m->onFrame = [go] { Destroy(go); };
             StepFrames(e, 2);
         },
         {"a:create", "a:activate", "a:first", "a:frame", "a:after", "a:deactivate", "a:destroyed"}},
        {"an object made mid-frame waits for the next frame's first-frame step",
         [](Engine& e) {
             GameObject* go = GameObject::Create("Maker");
             auto* m = go->AddComponent<Mutator>();
             bool made = false;
             // The flag makes one B only; without it the second frame would build another. B wakes
             // at once inside the frame that makes it, but its first, frame and after lines all
             // belong to the second frame.
             m->onFrame = [&made] {
                 if (made) return;
                 made = true;
                 GameObject::Create("B")->AddComponent<Recorder>("b");
             };
             StepFrames(e, 2);
         },
         {"b:create", "b:activate", "b:first", "b:frame", "b:after"}},
        {"fixed steps come before frames (0.02 s steps at 60 fps)",
         [](Engine& e) {
             GameObject::Create("A")->AddComponent<Recorder>("a");
             // 1/60 is about 0.0167, short of the 0.02 step; 2/60 is about 0.0333, past one step
             // but not a second at 0.04.
             StepFrames(e, 3);  // time 0, 1/60, 2/60: one fixed step in the third frame
         },
         {"a:create", "a:activate", "a:first", "a:frame", "a:after", "a:frame", "a:after", "a:fixed",
          "a:frame", "a:after"}},
        {"objects built by a scene recipe wake together after the recipe",
         [](Engine& e) {
             SceneManager::Register("T", [](Scene&) {
                 GameObject* p = GameObject::Create("P");
                 p->AddComponent<Recorder>("p")->recordFrames = false;
                 // Logged after p got its component, yet it stands first in the expected list:
                 // waking is held back until the recipe has returned, and then goes parents first.
                 Journal().push_back("built");
                 GameObject::Create("C", &p->transform())->AddComponent<Recorder>("c")->recordFrames = false;
             });
             SceneManager::LoadNow("T");
             StepFrames(e);
         },
         {"built", "p:create", "p:activate", "c:create", "c:activate", "p:first", "c:first"}},
    };
    for (auto& c : cases) {
        // A separate engine for each row, so no object or pending work carries over; the fixture's
        // own engine is not stepped in this test.
        Engine fresh;
        // Emptied only now, because the engine of the previous row can log the end of its objects
        // as it goes away.
        Journal().clear();
        c.run(fresh);
        EXPECT_EQ(Journal(), c.expected) << c.name;
    }
}

TEST_F(WorldTest, DestroyedObjectsReadAsNone) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    Ref<GameObject> goRef(go);
    Ref<Recorder> rRef(r);
    Ref<Component> asBase = rRef;
    Destroy(go);
    EXPECT_TRUE(goRef) << "still there until the end of the frame";
    StepFrames(engine);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(rRef);
    EXPECT_FALSE(asBase);
    // A new object may reuse the slot; the old handle stays stale.
    GameObject* other = GameObject::Create("B");
    EXPECT_FALSE(goRef);
    EXPECT_NE(goRef.get(), other);
    // Reaching through it anyway is a programming error that stops with its place.
    // Under a cross build's emulator the test binary cannot start itself again: fork only.
    GTEST_FLAG_SET(death_test_style, std::string(VROOM_RUNNER_EMULATOR).empty() ? "threadsafe" : "fast");
    EXPECT_DEATH(goRef->name = "again", "assertion failed: target != nullptr at engine/scene/object.hpp");
}

// An object put under itself or under its own child is a caller's slip: it stops with its place.
TEST_F(WorldTest, ParentingThatWouldMakeALoopStops) {
    GameObject* a = GameObject::Create("A");
    GameObject* child = GameObject::Create("Child", &a->transform());
    GTEST_FLAG_SET(death_test_style, std::string(VROOM_RUNNER_EMULATOR).empty() ? "threadsafe" : "fast");
    // First the object itself, then its own child. Each attempt dies in a child process, so the
    // tree here is unchanged for the second.
    for (GameObject* under : {a, child})
        EXPECT_DEATH(a->transform().SetParent(&under->transform(), true),
                     "assertion failed: !loop at engine/scene/transform.cpp")
            << under->name;
}

TEST_F(WorldTest, InvocationsRunOnTimeAndStopWhenDeactivated) {
    GameObject* go = GameObject::Create("A");
    auto* m = go->AddComponent<Mutator>();
    int once = 0, every = 0;
    // Invoke finds its function by the name registered here, so registration comes before the
    // calls below; an unknown name only warns, as the end of the test shows.
    m->RegisterMethod("Once", [&] { ++once; });
    m->RegisterMethod("Every", [&] { ++every; });
    m->Invoke("Once", 0.5);
    m->InvokeEvery("Every", 0.0, 0.25);
    EXPECT_TRUE(m->IsInvoking("Once"));
    StepFrames(engine, 30);  // time 0 .. 29/60 < 0.5
    EXPECT_EQ(once, 0);
    StepFrames(engine, 1);  // time 0.5
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(m->IsInvoking("Once"));
    EXPECT_EQ(every, 3);  // 0, 0.25, 0.5
    go->SetActive(false);
    EXPECT_FALSE(m->IsInvoking());
    go->SetActive(true);
    // 60 frames are another second, in which a repeat still alive would have run several more
    // times.
    StepFrames(engine, 60);
    EXPECT_EQ(every, 3) << "deactivation cancelled the repeating invocation";
    m->Invoke("Missing", 0);  // a warning, nothing else
    EXPECT_FALSE(m->IsInvoking("Missing"));
}

namespace {
// Each number in the log is the frame a wait ended in. The log is taken by reference and used on
// each resumption, so it must outlive the routine.
Routine WaitsForFrames(std::vector<long>& log) {
    log.push_back(Time::frameCount());
    co_await NextFrame{};
    log.push_back(Time::frameCount());
    co_await WaitSeconds{0.5};
    log.push_back(Time::frameCount());
    co_await WaitUntil{[] { return Time::frameCount() >= 45; }};
    log.push_back(Time::frameCount());
}
Routine Child(std::vector<long>& log) {
    co_await NextFrame{};
    // 100 marks the child's lines and 200 the parent's, so the log shows both who wrote and in
    // which frame.
    log.push_back(100 + Time::frameCount());
}
Routine Parent(std::vector<long>& log) {
    co_await Child(log);
    log.push_back(200 + Time::frameCount());
}
Routine WaitsForLoad(LoadHandle op, std::vector<long>& log) {
    co_await op;
    log.push_back(Time::frameCount());
}
}  // namespace

TEST_F(WorldTest, RoutinesWaitForFramesSecondsConditionsChildrenAndLoads) {
    GameObject* go = GameObject::Create("A");
    auto* m = go->AddComponent<Mutator>();
    std::vector<long> log;
    m->StartRoutine(WaitsForFrames(log));
    EXPECT_EQ(log, (std::vector<long>{0})) << "runs at once up to its first wait";
    StepFrames(engine, 50);
    // 0 is logged before any frame and NextFrame resumes in frame 1; 0.5 s is 30 frames at 60 a
    // second, so 31; the condition then holds the routine until the count is 45.
    EXPECT_EQ(log, (std::vector<long>{0, 1, 31, 45}));

    log.clear();
    m->StartRoutine(Parent(log));
    StepFrames(engine, 2);
    // 50 frames have run, so the child resumes in frame 51 and logs 151; the parent logs 251 in
    // the same frame and not one later.
    EXPECT_EQ(log, (std::vector<long>{151, 251})) << "the parent goes on in the step its child finished";

    log.clear();
    RoutineId id = m->StartRoutine(WaitsForFrames(log));
    EXPECT_TRUE(m->IsRoutineRunning(id));
    go->SetActive(false);
    EXPECT_FALSE(m->IsRoutineRunning(id)) << "stopped with its owner";

    log.clear();
    SceneManager::Register("L", [](Scene&) {});
    GameObject* keeper = GameObject::Create("Keeper");
    // A Single load destroys the objects of the scenes it replaces; without this the keeper would
    // go, and the routine waiting for that load with it.
    keeper->SurviveLoads();
    auto* km = keeper->AddComponent<Mutator>();
    long requested = Time::frameCount();
    LoadHandle op = SceneManager::LoadAsync("L", LoadMode::Single);
    km->StartRoutine(WaitsForLoad(op, log));
    StepFrames(engine, 4);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], requested + 2) << "complete at the end of the next frame, seen the frame after";
}

TEST_F(WorldTest, SceneLoadsReplaceOrAddAndKeepSurvivors) {
    SceneManager::Register("One", [](Scene&) { GameObject::Create("FromOne"); });
    SceneManager::Register("Two", [](Scene&) { GameObject::Create("FromTwo"); });
    SceneManager::LoadNow("One");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::Create("Kid", &keeper->transform())->SurviveLoads();  // marks the root
    LoadHandle add = SceneManager::LoadAsync("Two", LoadMode::Additive);
    StepFrames(engine);
    EXPECT_FALSE(add->isDone());
    // The load stands at 0.9 after the first frame and finishes in the second.
    EXPECT_FLOAT_EQ(add->progress, 0.9f);
    StepFrames(engine);
    EXPECT_TRUE(add->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "One") << "an additive load leaves the active scene";
    EXPECT_TRUE(World::Get().FindByName("FromOne"));
    EXPECT_TRUE(World::Get().FindByName("FromTwo"));

    SceneManager::LoadAsync("Two", LoadMode::Single);
    StepFrames(engine, 2);
    // Single replaces both loaded scenes, also the Two that was there, with one new Two. Kid
    // survives because the mark it was given went to its root, Keeper.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Two");
    EXPECT_FALSE(World::Get().FindByName("FromOne"));
    EXPECT_TRUE(World::Get().FindByName("Keeper"));
    EXPECT_TRUE(World::Get().FindByName("Kid"));
    EXPECT_EQ(SceneManager::LoadAsync("Nope"), nullptr);
}

TEST_F(WorldTest, ARootGivenAParentMovesWithItAndAChildLetGoBecomesARoot) {
    SceneManager::Register("One", [](Scene&) { GameObject::Create("Visitor"); });
    SceneManager::Register("Two", [](Scene&) {});
    SceneManager::LoadNow("One");
    Scene* one = SceneManager::GetActiveScene();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->SurviveLoads();
    GameObject* visitor = World::Get().FindByName("Visitor");
    ASSERT_TRUE(visitor);
    Ref<GameObject> ref(visitor);
    visitor->transform().SetParent(&keeper->transform());
    // Keeper left this scene when it was marked and Visitor when it got a parent, which leaves no
    // root.
    EXPECT_EQ(one->rootCount(), 0) << "no longer a root of its old scene";
    SceneManager::LoadAsync("Two", LoadMode::Single);
    StepFrames(engine, 2);
    EXPECT_TRUE(ref) << "it left with its new parent, not with its old scene";
    // Let go, it stays in the scene of its former parent and becomes a root there.
    ref->transform().SetParent(nullptr);
    EXPECT_EQ(ref->scene()->rootCount(), 2) << "the survivors' roots: the keeper and the one let go";
    EXPECT_EQ(keeper->transform().childCount(), 0);
}

TEST_F(WorldTest, FindingByTypeSeesLoadedActiveObjectsOnly) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>("b");
    b->SetActive(false);
    EXPECT_EQ(FindAll<Recorder>().size(), 1u);
    EXPECT_EQ(FindAll<Recorder>(true).size(), 2u);
    Resources::RegisterTemplate("Things/Proto",
                                [](GameObject& root) { root.AddComponent<Recorder>("proto"); });
    // Load hands out the prototype itself; Create below copies it into the scene, and the copy is
    // named after the last part of the path with (Clone) added.
    GameObject* proto = Resources::Load("Things/Proto");
    ASSERT_TRUE(proto);
    EXPECT_TRUE(proto->GetComponent<Recorder>()) << "settings readable";
    EXPECT_EQ(FindAll<Recorder>(true).size(), 2u) << "a prototype is in no scene";
    Journal().clear();
    GameObject* copy = Resources::Create("Things/Proto");
    EXPECT_EQ(copy->name, "Proto(Clone)");
    EXPECT_EQ(Journal(), (Lines{"proto:create", "proto:activate"})) << "only the copy wakes";
    EXPECT_EQ(Resources::LoadAll("Things/").size(), 1u);
}

TEST_F(WorldTest, MessagesReachEveryComponentWithTheMethod) {
    GameObject* go = GameObject::Create("A");
    auto* m1 = go->AddComponent<Mutator>();
    auto* m2 = go->AddComponent<Mutator>();
    // Has no Ping registered, so the message passes it by; SendMessage returns true if at least
    // one component had the method.
    go->AddComponent<Recorder>();
    int calls = 0;
    m1->RegisterMethod("Ping", [&] { ++calls; });
    m2->RegisterMethod("Ping", [&] { ++calls; });
    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(go->SendMessage("Pong"));
}

TEST_F(WorldTest, ReparentingKeepsWorldOrLocalPose) {
    GameObject* p = GameObject::Create("P");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("C");
    c->transform().SetLocalPosition({1, 1, 0});
    c->transform().SetParent(&p->transform(), true);
    EXPECT_NEAR(c->transform().position().x, 1, 1e-5);
    // With the world pose kept, the local x must undo the parent's offset and scale: (1 - 10) / 2
    // = -4.5.
    EXPECT_NEAR(c->transform().localPosition().x, -4.5, 1e-5);
    // With false the local pose is kept instead, so the child jumps to world x -4.5 when let go
    // and is back at 10 + 2 * -4.5 = 1 once under the parent again.
    c->transform().SetParent(nullptr, false);
    c->transform().SetParent(&p->transform(), false);
    EXPECT_NEAR(c->transform().localPosition().x, -4.5, 1e-5);
    EXPECT_NEAR(c->transform().position().x, 1, 1e-5);
    p->transform().SetLocalRotation(Quat::Euler(0, 0, 90));
    // Scale comes first, then turn, then offset: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
    // (10, 2, 0).
    Vec3 w = p->transform().TransformPoint({1, 0, 0});
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_EQ(p->transform().Find("C"), &c->transform());
    EXPECT_EQ(c->Path(), "P/C");
}

// World matrices are kept between reads: every way a pose or a parent changes must show at the next read.
TEST_F(WorldTest, KeptWorldMatricesFollowEveryChange) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    GameObject* c = GameObject::Create("C", &b->transform());
    c->transform().SetLocalPosition({1, 0, 0});
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vec3 expected;  // C's world position afterwards
    };
    // The changes pile up, so each expected value starts from the row before. C's local x is 1: 10
    // + 1 = 11, then 10 + 2 * 1 = 12 once B scales by 2, and the quarter turn swings that 2 onto
    // y. Let go with its local pose, B sits at the origin, so its half turn takes C from (3, 3) to
    // (-3, -3).
    const Case cases[] = {
        {"grandparent moves",
         [&] {
             a->transform().SetLocalPosition({10, 0, 0});
         },
         {11, 0, 0}},
        {"parent scales",
         [&] {
             b->transform().SetLocalScale({2, 2, 2});
         },
         {12, 0, 0}},
        {"parent turns",
         [&] {
             b->transform().SetLocalEulerAngles({0, 0, 90});
         },
         {10, 2, 0}},
        {"parent turns back", [&] { b->transform().SetLocalRotation(Quat::Euler(0, 0, 0)); }, {12, 0, 0}},
        {"grandparent placed in the world",
         [&] {
             a->transform().SetPosition({0, 5, 0});
         },
         {2, 5, 0}},
        {"parent let go, keeping its local pose",
         [&] { b->transform().SetParent(nullptr, false); },
         {2, 0, 0}},
        {"itself placed in the world",
         [&] {
             c->transform().SetPosition({3, 3, 0});
         },
         {3, 3, 0}},
        {"itself turned in the world",
         [&] { b->transform().SetRotation(Quat::Euler(0, 0, 180)); },
         {-3, -3, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        (void)c->transform().localToWorldMatrix();  // kept before the change
        k.apply();
        // Read in two ways, so neither the position nor the matrix can be left at its old value
        // unnoticed.
        Vec3 p = c->transform().position();
        Vec3 m = c->transform().localToWorldMatrix().MultiplyPoint({});
        EXPECT_NEAR(p.x, k.expected.x, 1e-4);
        EXPECT_NEAR(p.y, k.expected.y, 1e-4);
        EXPECT_NEAR(m.x, k.expected.x, 1e-4);
        EXPECT_NEAR(m.y, k.expected.y, 1e-4);
    }
}

TEST_F(WorldTest, PauseAndQuitNotifications) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>("a");
    r->recordFrames = false;
    Journal().clear();
    engine.SetPaused(true);
    engine.SetPaused(true);  // no change, no notification
    engine.SetPaused(false);
    // Quit is heard while the objects still live; then they are deactivated and destroyed, so r
    // must not be used afterwards.
    engine.Shutdown();
    EXPECT_EQ(Journal(), (Lines{"a:pause", "a:resume", "a:quit", "a:deactivate", "a:destroyed"}));
}

// Lookups remember per concrete type whether it is the type asked for: the answers stay right when asked
// again, for exact types, base types and misses alike.
TEST_F(WorldTest, ComponentLookupsStayRightWhenAskedAgain) {
    GameObject* both = GameObject::Create("Both");
    auto* m = both->AddComponent<Mutator>();
    auto* r = both->AddComponent<Recorder>("r");
    GameObject* one = GameObject::Create("One");
    auto* r2 = one->AddComponent<Recorder>("r2");
    // The first round may fill what is remembered and the second can be answered from it; both
    // must agree.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(both->GetComponent<Mutator>(), m);
        EXPECT_EQ(both->GetComponent<Recorder>(), r);
        EXPECT_EQ(both->GetComponent<Component>(), m) << "a base type finds the first";
        EXPECT_EQ(both->GetComponents<Component>().size(), 2u);
        EXPECT_EQ(one->GetComponent<Mutator>(), nullptr);
        EXPECT_EQ(one->GetComponent<Recorder>(), r2);
    }
}

// A scene replacing others lets go of the loaded assets only they used; what the new scene or a survivor
// holds stays.
TEST_F(WorldTest, ASceneReplacingOthersLetsGoOfTheAssetsOnlyTheyUsed) {
    int loads = 0;
    // Each load takes the next number, so equal numbers mean the same loaded asset and a new
    // number means it was loaded again.
    Resources::SetLoader<Blob>(
        [&loads](const std::string&) { return std::make_shared<Blob>(Blob{++loads}); });
    auto hold = [](const char* object, const char* path) {
        GameObject::Create(object)->AddComponent<Holder>()->asset = Resources::Get<Blob>(path);
    };
    SceneManager::Register("One", [&](Scene&) {
        hold("OnlyOne", "one");
        hold("SharedInOne", "shared");
    });
    SceneManager::Register("Two", [&](Scene&) { hold("SharedInTwo", "shared"); });
    SceneManager::LoadNow("One");
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Holder>()->asset = Resources::Get<Blob>("kept");
    keeper->SurviveLoads();
    // Only the numbers are kept: a shared pointer held here would count as a user and keep the
    // asset from being let go.
    const int one = Resources::Get<Blob>("one")->n, shared = Resources::Get<Blob>("shared")->n,
              kept = Resources::Get<Blob>("kept")->n;
    SceneManager::LoadNow("Two");
    EXPECT_EQ(Resources::Get<Blob>("shared")->n, shared) << "the new scene holds it";
    EXPECT_EQ(Resources::Get<Blob>("kept")->n, kept) << "a survivor holds it";
    // The first loads of one, shared and kept took 1, 2 and 3; shared and kept are not loaded
    // again, so this one gets 4.
    EXPECT_NE(Resources::Get<Blob>("one")->n, one) << "only the replaced scene used it: loaded afresh";
}
