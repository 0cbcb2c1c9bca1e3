/*
 * Follows bubbles from spawning through growth and drift to the pop, and checks the pool, the cap
 * on live bubbles, the burst effect and the pop sounds. The fixture registers five clips and a
 * bubble template, and its helper builds a system with narrow settings so that timings can be
 * predicted. Sounds are observed by reading the audio entries of the event log rather than by
 * listening. Tests hold raw bubble pointers even after a pop, which works because a popped bubble
 * goes back to the pool instead of being destroyed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "game/scenery/MyParticleSystem.hpp"
#include "tests/support/captured_log.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using namespace game;
using testing_support::StepFrames;

namespace {

class ParticlesTest : public ::testing::Test {
  protected:
    ParticlesTest() {
        // The engine is declared further down, but members are built before the constructor body
        // runs, so it already exists here.
        AudioSystem::Attach(engine, AudioBackendKind::Null);
        for (int i = 1; i <= 5; ++i) {
            std::vector<float> samples(441, 0.1f);
            Resources::Register<AudioClip>("Sounds/FX/pops" + std::to_string(i),
                                           AudioClip::Create("pops" + std::to_string(i), samples, 1));
        }
        Resources::RegisterTemplate("Test/Bubble", [](GameObject& root) {
            root.AddComponent<SpriteDrawer>();
            root.AddComponent<Particle>();
        });
    }
    // The registry is shared between tests, so it is emptied here. The body of a destructor runs
    // before the members go, so the engine is still alive at this point.
    ~ParticlesTest() override { Resources::Reset(true); }

    // Bubbles living 1 s (after growing for a third of a second), rising 0.01 a step.
    MyParticleSystem* System(int maxParticle = 70) {
        GameObject* go = GameObject::Create("Bubbles");
        // Kept off until every setting is in place, because the system looks up its template when
        // it wakes.
        go->SetActive(false);
        auto* system = go->AddComponent<MyParticleSystem>();
        system->particleTemplate = "Test/Bubble";
        system->maxParticle = maxParticle;
        // Equal ends take the chance out of the random range, so the tests can count frames.
        system->startLifeRange = {1, 1};
        system->startEndScale = {0.1f, 0.2f};
        system->startYVelocityRange = {0.01f, 0.01f};
        system->startColor = system->endColor = Color::FromHex("#80c0ff");
        GameObject* burst = GameObject::Create("Burst");
        burst->transform().SetPosition({0, 0, -1});
        system->blowParticle = burst->AddComponent<ParticleEffect>();
        // With six particles to a burst, the particle count tells how many bursts played: 12 means
        // two.
        system->blowParticle->burstCount = 6;
        go->SetActive(true);
        return system;
    }
    // Returns the clips in the order they were played, counting everything since the log was last
    // cleared.
    std::vector<std::string> PopClips() const {
        std::vector<std::string> out;
        for (auto& l : EventLog::Get().Lines()) {
            Json j = Json::parse(l);
            if (j["ev"] == "audio") out.push_back(j["clip"]);
        }
        return out;
    }
    testing_support::CapturedLog log;
    Engine engine;
};

}  // namespace

TEST_F(ParticlesTest, BubblesGrowAtTheEmitterThenRiseAndPopWhenTheirLifeEnds) {
    MyParticleSystem* system = System();
    system->transform().SetPosition({1, -2, 3});
    // The position passed in differs from the system's on purpose; the bubble must ignore it while
    // it grows.
    Particle* p = system->SpawnParticle({7, 7, 7});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject().transform().parent(), &system->transform());
    EXPECT_EQ(p->transform().position(), (Vec3{1, -2, 3})) << "grows where the system is";
    // Growth takes about 20 frames, so after 30 the bubble has already begun to rise.
    StepFrames(engine, 30);
    float grownY = p->transform().position().y;
    EXPECT_EQ(p->transform().position().x, 1);
    EXPECT_GT(p->tmpScale.x, 0.1f);
    StepFrames(engine, 24);
    EXPECT_GT(p->transform().position().y, grownY + 0.05f) << "then drifts up";
    EXPECT_TRUE(PopClips().empty());

    // Growth and life together last about 80 frames, and this brings the total to 84.
    StepFrames(engine, 30);  // past its second of life
    EXPECT_TRUE(system->particles.empty());
    EXPECT_FALSE(p->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(PopClips().size(), 1u);
    EXPECT_EQ(system->blowParticle->particleCount(), 6) << "the burst played";
    Vec3 at = system->blowParticle->transform().position();
    EXPECT_NEAR(at.x, 1, 0.05f);
    EXPECT_EQ(at.z, -1) << "at the bubble, at the burst's own depth";
    ASSERT_EQ(system->poolParticle->pool.size(), 20u) << "19 never used, and this one";
    EXPECT_EQ(system->poolParticle->pool.back().get(), p);
}

TEST_F(ParticlesTest, AtTheCapASpawnMakesTheOldestDieEarlyInstead) {
    MyParticleSystem* system = System(3);
    std::vector<Particle*> live;
    for (int i = 0; i < 3; ++i) live.push_back(system->SpawnParticle({}));
    StepFrames(engine, 6);
    EXPECT_EQ(system->SpawnParticle({}), nullptr);
    EXPECT_EQ(system->particles.size(), 3u);
    EXPECT_TRUE(live[0]->isReShoot);
    EXPECT_FALSE(live[1]->isReShoot);
    // The count also ends the loop after 120 frames if the bubble never pops. An unmarked one
    // would need roughly 74 more.
    int frames = 0;
    while (system->particles.size() == 3 && frames < 120) StepFrames(engine), ++frames;
    EXPECT_LT(frames, 20) << "the marked bubble pops long before its second is up";
    // The list is ordered by age, so the second bubble moves to the front.
    EXPECT_EQ(system->particles.front().get(), live[1]);
}

TEST_F(ParticlesTest, PopSoundsNeverRepeatBackToBackEvenForTwoPopsInOneStep) {
    MyParticleSystem* system = System();
    for (int i = 0; i < 200; ++i) system->PlayBlowSound(1);
    std::vector<std::string> clips = PopClips();
    ASSERT_EQ(clips.size(), 200u);
    for (size_t i = 1; i < clips.size(); ++i) ASSERT_NE(clips[i], clips[i - 1]) << i;
    // With 200 draws from five clips, missing one by chance is practically impossible.
    EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()).size(), 5u) << "all five in use";

    // Drops the 200 earlier entries, so the next reading holds just the two new pops.
    log.Clear();
    Particle* a = system->SpawnParticle({});
    Particle* b = system->SpawnParticle({});
    StepFrames(engine, 2);
    // Both lives end in the same step, so the last clip has to be remembered after each pop and
    // not once per frame.
    a->lifeTime = b->lifeTime = 0;  // two taps in the same frame
    StepFrames(engine, 2);
    clips = PopClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_NE(clips[0], clips[1]);
    EXPECT_TRUE(system->particles.empty());
    EXPECT_EQ(system->blowParticle->particleCount(), 12) << "a burst for each";
}

TEST_F(ParticlesTest, WithoutAParticleTemplateNothingSpawns) {
    GameObject* go = GameObject::Create("Bubbles");
    go->SetActive(false);
    // No template is registered under this name. The system must log that and return null on a
    // spawn instead of failing.
    go->AddComponent<MyParticleSystem>()->particleTemplate = "Test/Nothing";
    go->SetActive(true);
    EXPECT_EQ(go->GetComponent<MyParticleSystem>()->SpawnParticle({}), nullptr);
    EXPECT_TRUE(log.Has("has no Particle"));
}
