/*
 * Follows a game-wide service through its life: found in a loaded scene or created on first
 * access, kept as the single registered copy, and not created again once destroyed. Service counts
 * its AfterInitInstance calls, which lets a test tell a new registration from a plain lookup.
 * Scene loads and engine shutdown drive the destruction cases, and the log shows which path a
 * lookup took. The registration state is static and outlasts an engine, so it is reset before each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/core/Singleton.hpp"
#include "tests/support/captured_log.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using game::Singleton;

namespace {

class Service : public Singleton<Service> {
    ENGINE_COMPONENT(Service)
  public:
    // Static, so it counts across all copies; two copies that both registered would show as 2.
    static inline int afterInitCalls = 0;
    // Stays 0 on a bare object, so another value shows that the template was used.
    int value = 0;
    void AfterInitInstance() override { ++afterInitCalls; }
};

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Service::ResetStaticsForTests();
        Service::afterInitCalls = 0;
    }
    // Removes the template one test registers under Singleton/Service, which would otherwise
    // change how the other tests' services are created.
    void TearDown() override { Resources::Reset(true); }
    bool Logged(const std::string& text) const { return log.Has(text); }
    // Declared before the engine, so it is constructed first and destroyed last, and exists for
    // the engine's whole life.
    testing_support::CapturedLog log;
    Engine engine;
};

}  // namespace

TEST_F(SingletonTest, FirstAccessCreatesAnObjectThatSurvivesAndInitialisesOnce) {
    // These checks have to come before Instance(), which would create the service they expect to
    // be absent.
    EXPECT_FALSE(Service::IsExist()) << "IsExist creates nothing";
    EXPECT_FALSE(FindFirst<Service>());
    Service* s = Service::Instance();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gameObject().name, "(singleton) Service");
    EXPECT_EQ(Service::afterInitCalls, 1);
    EXPECT_TRUE(s->gameObject().survivesLoads());
    EXPECT_EQ(Service::Instance(), s);
    EXPECT_EQ(Service::afterInitCalls, 1);
    EXPECT_TRUE(Logged("[Singleton] An instance of Service is needed in the scene"));
}

TEST_F(SingletonTest, ATemplateInTheServiceFolderIsUsed) {
    // The path is the Singleton folder followed by the type's name; the copy's object is named
    // after the type with (Clone) added.
    Resources::RegisterTemplate("Singleton/Service",
                                [](GameObject& root) { root.AddComponent<Service>()->value = 7; });
    Service* s = Service::Instance();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->value, 7);
    EXPECT_EQ(s->gameObject().name, "Service(Clone)");
    EXPECT_EQ(Service::afterInitCalls, 1);
}

TEST_F(SingletonTest, TwoLoadedCopiesKeepTheFirstRegistered) {
    SceneManager::Register("Twice", [](Scene&) {
        // Both copies arrive in one load, so the order of creation decides which one registers;
        // the other only causes the log message.
        GameObject::Create("First")->AddComponent<Service>();
        GameObject::Create("Second")->AddComponent<Service>();
    });
    SceneManager::LoadNow("Twice");
    ASSERT_TRUE(Service::IsExist());
    EXPECT_EQ(Service::Instance()->gameObject().name, "First");
    EXPECT_EQ(Service::afterInitCalls, 1) << "the second copy registers nothing";
    EXPECT_TRUE(Logged(game::kMoreThanOneSingleton));
}

TEST_F(SingletonTest, AfterDestructionItIsNeverCreatedAgainButALoadedCopyIsUsed) {
    SceneManager::Register("WithCopy", [](Scene&) {
        auto* s = GameObject::Create("Copy")->AddComponent<Service>();
        // Ties the service to its scene. Without this it would survive the next load, and the
        // destruction this test needs would not happen.
        s->destroyOnLoad = true;
    });
    SceneManager::Register("Empty", [](Scene&) {});
    SceneManager::LoadNow("WithCopy");
    Service* first = Service::Instance();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->gameObject().survivesLoads());
    // This load destroys the copy. From here Instance() returns null instead of creating a
    // replacement, so callers must be ready for null.
    SceneManager::LoadNow("Empty");
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(Logged("[Singleton] An instance of Service was DELETE and will not reCreate again NEVER."));
    // The ban covers creation only: a copy that arrives with a scene registers itself and is
    // returned again.
    SceneManager::LoadNow("WithCopy");
    Service* second = Service::Instance();
    ASSERT_TRUE(second) << "a copy in a loaded scene is still registered";
    EXPECT_EQ(second->gameObject().name, "Copy");
}

namespace {
// Asks for the service while it is itself being destroyed.
class LateAsker : public Component {
    ENGINE_COMPONENT(LateAsker)
  public:
    bool asked = false;
    Service* seen = nullptr;

  protected:
    void OnDestroyed() override {
        asked = true;
        seen = Service::Instance();
    }
};
}  // namespace

TEST_F(SingletonTest, LookupDuringQuitReturnsNone) {
    Service* s = Service::Instance();
    ASSERT_TRUE(s);
    // On the service's own object, after it: the service is destroyed first but still registered.
    auto* sameObject = s->gameObject().AddComponent<LateAsker>();
    (void)sameObject;
    // Shutdown destroys the objects and so triggers the LateAsker's lookup. The quit message is
    // checked before this test makes its own lookup below.
    engine.Shutdown();
    EXPECT_TRUE(
        Logged("[Singleton] Instance 'Service' already destroyed on application quit. Won't create "
               "again - returning null."));
    EXPECT_FALSE(Service::IsExist());
    EXPECT_EQ(Service::Instance(), nullptr) << "never created again";
}
