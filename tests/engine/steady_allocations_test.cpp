// A steady game allocates nothing frame after frame: the systems that run every frame or at every event
// (rig events, showing and hiding objects, starting sounds) reuse what they made the first time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/art.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/rig/animation_state.hpp"
#include "engine/rig/rig_data.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/support/heap_count.hpp"

using namespace engine;
using test_support::HeapCount;

namespace {

// Names longer than a string keeps in itself, so that copying one allocates.
const char* kRunner = R"({
  "name": "Runner",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "animations": {
    "a_rather_long_action_name": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.25, "value": 30}]}}},
    "a_rather_long_idle_name": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 1}]}}}
  }
})";

// Counts its own activations, allocating nothing itself.
class Lamp : public Component {
    ENGINE_COMPONENT(Lamp)
  public:
    int activations = 0, deactivations = 0;

  protected:
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
};

// Looked up once only, by the test below: its first lookup is the one counted.
class Bell : public Component {
    ENGINE_COMPONENT(Bell)
};

}  // namespace

// A component type's first lookup (as an event's, mid-game) remembers its answer without allocating.
TEST(SteadyAllocations, AComponentTypesFirstLookupAllocatesNothing) {
    Engine engine;
    GameObject* go = GameObject::Create("Lamp");
    go->AddComponent<Lamp>();
    HeapCount count;
    EXPECT_EQ(go->GetComponent<Bell>(), nullptr);
    EXPECT_NE(go->GetComponent<Lamp>(), nullptr);
    EXPECT_EQ(count.allocations(), 0u);
}

TEST(SteadyAllocations, RigEventsAndSwitchesReuseTheirLists) {
    Log::SetQuiet(true);
    auto rig = RigData::Parse(kRunner);
    ASSERT_TRUE(rig) << rig.error();
    AnimationState state(*rig);
    const std::string action = "a_rather_long_action_name", idle = "a_rather_long_idle_name";
    // As a character does: each completed pass switches to the other animation, from the listener.
    int completions = 0, events = 0;
    state.OnComplete([&](const TrackEntry& e) {
        ++completions;
        state.SetAnimation(0, e.animation == action ? idle : action, true);
    });
    state.AddListener([&events](TrackEventType, const TrackEntry&) { ++events; });
    ASSERT_TRUE(state.SetAnimation(0, action, true));
    for (int i = 0; i < 120; ++i) state.Update(1.0f / 60);  // the lists grow to what the loop needs

    const int before = completions;
    HeapCount count;
    for (int i = 0; i < 600; ++i) state.Update(1.0f / 60);
    const uint64_t allocations = count.allocations();
    EXPECT_GT(completions - before, 20);  // the loop switched animations all along
    EXPECT_EQ(allocations, 0u);
    Log::SetQuiet(false);
}

TEST(SteadyAllocations, ShowingAndHidingATreeReusesItsWalks) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    Lamp* lamp = nullptr;
    for (int i = 0; i < 3; ++i) {
        GameObject* child = GameObject::Create("Child");
        child->transform().SetParent(&root->transform());
        lamp = child->AddComponent<Lamp>();
        GameObject::Create("Leaf")->transform().SetParent(&child->transform());
    }
    engine.Step(1.0 / 60);
    for (int i = 0; i < 4; ++i) root->SetActive(i % 2 == 1);

    HeapCount count;
    for (int i = 0; i < 100; ++i) root->SetActive(i % 2 == 1);
    const uint64_t allocations = count.allocations();
    EXPECT_EQ(lamp->activations, 53);  // the first at creation, two while warming, fifty here
    EXPECT_EQ(allocations, 0u);
}

TEST(SteadyAllocations, StartingSoundsWithoutAnEventLogAllocatesNothing) {
    Engine engine;
    AudioSystem::Attach(engine, AudioBackendKind::Null);
    AudioSource* now = GameObject::Create("Now")->AddComponent<AudioSource>();
    AudioSource* later = GameObject::Create("Later")->AddComponent<AudioSource>();
    now->SetClip(AudioClip::Create("a_rather_long_clip_name", std::vector<float>(2000, 0.25f), 1));
    later->SetClip(AudioClip::Create("another_long_clip_name", std::vector<float>(2000, 0.25f), 1));
    auto round = [&] {
        now->Play();
        later->PlayDelayed(0.01);
        for (int f = 0; f < 6; ++f) engine.Step(1.0 / 60);
    };
    for (int i = 0; i < 3; ++i) round();

    HeapCount count;
    for (int i = 0; i < 50; ++i) round();
    const uint64_t allocations = count.allocations();
    EXPECT_EQ(AudioSystem::current()->clockSamples(), 53 * 6 * (kMixRate / 60));
    EXPECT_EQ(allocations, 0u);
}

TEST(SteadyAllocations, FillingContoursAgainReusesItsWorkingLists) {
    // A star (reflex corners, so the clipping searches) with a repeated point, as a picture's first
    // showing fills its art while the game plays.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? 0.4f : 1.0f, a = 0.6283f * static_cast<float>(i);
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    star.insert(star.begin() + 3, star[3]);
    std::vector<int> triangles;
    TriangulatePolygon(star, triangles);

    HeapCount count;
    for (int i = 0; i < 20; ++i) TriangulatePolygon(star, triangles);
    const uint64_t allocations = count.allocations();
    EXPECT_EQ(triangles.size(), 3u * 8);  // ten corners, eight triangles
    EXPECT_EQ(triangles, TriangulatePolygon(star));
    EXPECT_EQ(allocations, 0u);
}
