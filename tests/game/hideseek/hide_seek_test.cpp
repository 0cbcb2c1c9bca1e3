// Hide-and-seek: the generator's places and vehicles (the card tablet's first, then forgotten), scenes
// with nothing to hide, plates under plates, plates that fall on their face and knock others over, the
// found flag and the cloud that only speaks from its second tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "game/hideseek/HideCloud.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/hideseek/SpawnGenerator.hpp"
#include "game/menu/GameMenu.hpp"
#include "tests/game/flow/flow_fixture.hpp"
#include "tests/game/sound/sound_test_util.hpp"

using namespace flow_test;

namespace {

// The position in this list also decides the card's index, the template's folder and the size
// class: Taxi is 3, Jeep 4 and Tractor 5.
const char* kNames[] = {"Taxi", "Jeep", "Tractor"};

// A plate standing on its bottom edge: its body's box from -height/3 to 2/3 height, so that raised by
// half its top it stands on the plate's position. With a rustle.
void BuildPlate(GameObject& root, int sizeClass, float height) {
    auto* plate = root.AddComponent<HidePlate>();
    plate->animalMaxSize = sizeClass;
    // The hidden vehicle stands this far behind its plate; the placement test expects the same 0.5
    // in z.
    plate->contentZShift = 0.5f;
    GameObject* body = GameObject::Create("Body", &root.transform());
    auto* box = body->AddComponent<BoxCollider>();
    box->size = {3, height, 0.2f};
    // For the bush, with a height of 4, the centre is at 0.667 and the box runs from -1.333 to
    // 2.667.
    box->center = {0, height / 6, 0};
    // A kinematic body stays upright until a tap releases it, and the tests read this flag to see
    // whether the plate has been let go.
    body->AddComponent<RigidBody>()->isKinematic = true;
    auto* rustle = root.AddComponent<AudioSource>();
    rustle->SetClip(sound_test::Clip("", 0.2));
}

// Builds a small world of three vehicle templates, two plate templates and a card table. Results
// are read from the objects themselves or, for sounds, from the captured event log, as the audio
// backend is the null one.
class HideSeekTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        AudioSystem::Attach(engine, AudioBackendKind::Null);
        // Lines captured by an earlier test are dropped first, or AudioFrom and Logged would count
        // them too.
        EventLog::Get().ClearCaptured();
        EventLog::Get().SetCapture(true);
        for (int i = 0; i < 3; ++i) {
            std::string name = kNames[i];
            // Taxi and Jeep hide in "Town", the Tractor anywhere.
            std::string path = (i == 2 ? "Animals/all/" : "Animals/Town/") + name;
            // The builder runs later, whenever the template is instantiated, so it takes copies of
            // the loop's name and index.
            Resources::RegisterTemplate(path, [name, i](GameObject& root) {
                root.AddComponent<BoxCollider2D>()->size = {2, 1};
                auto* a = root.AddComponent<Animal>();
                a->animalName = a->foldername = name;
                a->actionsAnimNames.clear();  // no rig here: reacting only counts
                a->startWithIdle = false;
                a->size = 3 + i;
            });
            CardInfo entry;
            entry.name = name;
            entry.index = i;
            entry.vehicleTemplate = Resources::Load(path)->GetComponent<Animal>();
            table.push_back(entry);
        }
        // A Jeep card whose template hides in no folder of this scene.
        Resources::RegisterTemplate("Animals/Jeep", [](GameObject& root) {
            auto* a = root.AddComponent<Animal>();
            a->animalName = a->foldername = "Jeep";
            a->actionsAnimNames.clear();
            a->startWithIdle = false;
        });
        // The card's Jeep and the one in the Town folder now share a name but not a template path,
        // and the path is how a test tells which of the two was spawned.
        table[1].vehicleTemplate = Resources::Load("Animals/Jeep")->GetComponent<Animal>();
        Resources::RegisterTemplate("Plates/Bush", [](GameObject& r) { BuildPlate(r, 5, 4); });
        Resources::RegisterTemplate("Plates/Flower", [](GameObject& r) { BuildPlate(r, 0, 1.6f); });
        // The controller gets the table after the Jeep's entry has been replaced, so it works with
        // the final templates.
        gc = MakeController(table);
        Frames(3);  // the controller loads the main menu on its first frame: start after that
    }
    void TearDown() override {
        EventLog::Get().SetCapture(false);
        FlowTest::TearDown();
    }

    SpawnGenerator* Generator(const std::string& sceneName, int places, Vec3 at = {0, 0, 0}) {
        GameObject* go = GameObject::Create("SpawnGenerator");
        // The generator does its work when it becomes active, so it is built inactive and switched
        // on after its scene name, plates and places are set. The vehicles are there as soon as
        // this helper returns.
        go->SetActive(false);
        go->transform().SetPosition(at);
        auto* g = go->AddComponent<SpawnGenerator>();
        g->sceneName = sceneName;
        for (const char* p : {"Plates/Bush", "Plates/Flower"})
            g->hidePlates.emplace_back(Resources::Load(p)->GetComponent<HidePlate>());
        // Places step by 6 in x and by 1 in depth: three of them are (-6, 0), (0, 1) and (6, 2).
        // The second number ends up as z in the world, not as y.
        for (int i = 0; i < places; ++i)
            g->preDefSpoints.push_back({.position = {static_cast<float>(i) * 6 - 6, static_cast<float>(i)}});
        go->SetActive(true);
        return g;
    }
    // Size class 5 gives a bush and any other value a flower, whatever class was asked for.
    HidePlate* Plate(int sizeClass, Vec3 at) {
        HidePlate* p =
            Resources::Create(sizeClass == 5 ? "Plates/Bush" : "Plates/Flower")->GetComponent<HidePlate>();
        p->transform().SetPosition(at);
        return p;
    }
    int AudioFrom(const std::string& objectPart) const {
        int n = 0;
        for (auto& line : EventLog::Get().Lines()) {
            Json j = Json::parse(line);
            // The event type is tested first, so the object field is read only from audio lines
            // and other events need not have it.
            if (j["ev"] == "audio" && j["object"].get<std::string>().find(objectPart) != std::string::npos)
                ++n;
        }
        return n;
    }
    // Generator plates that stand (the size class 5 ones carry the vehicles).
    static std::vector<HidePlate*> HidingPlates() {
        std::vector<HidePlate*> out;
        // Small plates in front have size class 0 and are skipped here, so the result has at most
        // one entry for a place.
        for (HidePlate* p : FindAll<HidePlate>())
            if (p->Size() == 5) out.push_back(p);
        return out;
    }

    std::vector<CardInfo> table;
    GameController* gc = nullptr;
};

TEST_F(HideSeekTest, TheTabletsVehicleHidesFirstAndTheNextSceneForgetsIt) {
    // The generator picks at random, so one seed could put the Jeep first by luck. Five seeds make
    // that unlikely to hide a fault in the card's priority.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // The card is set again in each round because the first generator uses it up.
        gc->lastTappedCardAnimal = table[1].vehicleTemplate;  // the Jeep's card
        SpawnGenerator* first = Generator("Town", 4);
        ASSERT_FALSE(first->spawnedAnimals.empty());
        EXPECT_EQ(first->spawnedAnimals[0]->animalName, "Jeep");
        EXPECT_FALSE(gc->lastTappedCardAnimal) << "used up";
        // The Jeep prototype is in neither folder: any other Jeep here would have come from the card.
        SpawnGenerator* next = Generator("Town", 4);
        // The second scene may still hide a Jeep from the Town folder, so the template path is
        // checked and not the name.
        for (auto& a : next->spawnedAnimals) {
            EXPECT_NE(&a->gameObject(), nullptr);
            EXPECT_NE(a->gameObject().templatePath(), "Animals/Jeep");
        }
        Frames(1);
        // Plates and vehicles go at once, so the next seed does not meet those of this round.
        for (HidePlate* p : FindAll<HidePlate>()) World::Get().DestroyImmediate(&p->gameObject());
        for (Animal* a : FindAll<Animal>()) World::Get().DestroyImmediate(&a->gameObject());
    }
}

TEST_F(HideSeekTest, PlacesHideTheirVehiclesUnderScaledPlatesWithSmallPlatesInFront) {
    Random::InitState(7);
    // The generator is moved off the origin so that a place used as a world position, without the
    // generator's own offset, would fail the checks below.
    SpawnGenerator* g = Generator("Town", 3, {1, -2, 5});
    Frames(1);
    std::vector<HidePlate*> plates = HidingPlates();
    ASSERT_FALSE(plates.empty());
    EXPECT_LE(plates.size(), 3u);
    int withVehicle = 0;
    for (HidePlate* p : plates) {
        SCOPED_TRACE(p->gameObject().name);
        Vec3 at = p->transform().position();
        EXPECT_FLOAT_EQ(at.y, -2);
        bool onAPlace = false;
        // The place (0, 1), for example, becomes the world position (1, -2, 6). The values are
        // small whole numbers, which a float holds exactly, so comparing with == is sound here.
        for (const SpawnPoint& s : g->spoints)
            onAPlace |= at.x == 1 + s.position.x && at.z == 5 + s.position.y;
        EXPECT_TRUE(onAPlace);
        EXPECT_FALSE(p->isSceneObject);
        // Scaled by the hidden vehicle's size class (5 when none hides).
        Animal* a = p->firstAnimalAttached();
        const float s = a ? static_cast<float>(a->Size()) : 5;
        Vec3 scale = p->myRigitBody->transform().localScale();
        for (float k : {scale.x, scale.y}) {
            // The scale is an eighth of the size class plus a random 0.3 to 0.4. Class 3 gives
            // 0.675 to 0.775 and class 5 gives 0.925 to 1.025; the small margin is for rounding.
            EXPECT_GE(k, s * 0.125f + 0.3f - 1e-5f);
            EXPECT_LE(k, s * 0.125f + 0.4f + 1e-5f);
        }
        // Raised so that its box stands on the plate's position, hinged at its bottom edge.
        EXPECT_NEAR(p->myRigitBody->transform().localPosition().y, scale.y * 8 / 3 * 0.5f, 1e-5f);
        // With a scale of 0.96 the body is raised by 1.28 and its box reaches 1.28 below it, so
        // the lower edge meets the plate's own height of -2.
        EXPECT_NEAR(p->myColliders[0]->bounds().min().y, -2, 1e-4f);
        auto* hinge = p->myRigitBody->gameObject().GetComponent<HingeJoint>();
        ASSERT_NE(hinge, nullptr);
        // The anchor is in the body's unscaled space, so it is the lower edge of a box 4 high,
        // -4/3, whatever scale was drawn.
        EXPECT_NEAR(hinge->anchor.y, -4.0f / 3, 1e-5f);
        // Upright is 0 and flat on its face is -90, so the hinge lets the plate fall one way only.
        EXPECT_EQ(hinge->limits.min, -90);
        EXPECT_EQ(hinge->limits.max, 0);
        if (a) {
            ++withVehicle;
            EXPECT_EQ(a->parentPlate.get(), p);
            EXPECT_EQ(a->transform().position(), at + Vec3(0, -1, 0.5f));
        }
        for (size_t t = 0; t < p->topPlates.size(); ++t) {
            Vec3 top = p->topPlates[t]->transform().position();
            // The first small plate stands about 2.5 nearer the viewer and the second about 3.5,
            // each give or take 0.1. For a plate at z = 6 that means about 3.5 and 2.5.
            EXPECT_LE(std::fabs(top.x - at.x), 2.3f + 1e-4f);
            EXPECT_NEAR(top.z - at.z, t == 0 ? -2.5f : -3.5f, 0.1f + 1e-4f);
            EXPECT_EQ(p->topPlates[t]->Size(), 0);
        }
    }
    EXPECT_GE(withVehicle, 1) << "the first place in the order always gets a vehicle";
    // The list and the plates must agree: a vehicle spawned without a plate, or a second one under
    // the same plate, would make the list longer.
    EXPECT_EQ(static_cast<int>(g->spawnedAnimals.size()), withVehicle);
}

TEST_F(HideSeekTest, ASceneWithoutVehicleTemplatesMakesNoPlatesAndShowsTheWayOnAtOnce) {
    GameObject* menuGo = GameObject::Create("GameMenu");
    auto* menu = menuGo->AddComponent<GameMenu>();
    // A card is waiting on purpose: in a scene with no vehicles of its own, even the card's
    // vehicle must not bring out a plate.
    gc->lastTappedCardAnimal = table[0].vehicleTemplate;
    // A folder with no vehicle of the table (the Tractor of "all" is left out of the table too).
    gc->puzzlesForAnimalByName.erase("Tractor");
    SpawnGenerator* g = Generator("Nowhere", 4);
    Frames(1);
    EXPECT_TRUE(FindAll<HidePlate>().empty());
    EXPECT_TRUE(g->spawnedAnimals.empty());
    // With nothing spawned there is nothing left to find, so the empty list counts as complete and
    // the way on opens without a tap.
    EXPECT_TRUE(g->AllFound());
    EXPECT_TRUE(menu->isNext);
}

TEST_F(HideSeekTest, WithoutAHidingPlateNoVehicleIsLeftStandingAndBadSizeClassesAreLeftOut) {
    Resources::RegisterTemplate("Plates/Odd", [](GameObject& r) { BuildPlate(r, 9, 2); });
    GameObject* go = GameObject::Create("SpawnGenerator");
    go->SetActive(false);
    auto* g = go->AddComponent<SpawnGenerator>();
    g->sceneName = "Town";
    // The flower is valid but may only stand in front, and the odd plate is rejected for its size
    // class, so no plate is left that could hide a vehicle.
    for (const char* p : {"Plates/Flower", "Plates/Odd"})
        g->hidePlates.emplace_back(Resources::Load(p)->GetComponent<HidePlate>());
    g->preDefSpoints = {{.position = {0, 0}}, {.position = {5, 0}}};
    gc->lastTappedCardAnimal = table[0].vehicleTemplate;
    go->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Logged("has size class 9, outside 0 … 5; it is left out"));
    EXPECT_TRUE(Logged("has no plate of size class 5, so nothing can hide"));
    EXPECT_TRUE(FindAll<Animal>().empty()) << "no vehicle stands in the open at the origin";
    EXPECT_TRUE(FindAll<HidePlate>().empty());
    EXPECT_TRUE(g->AllFound());
}

TEST_F(HideSeekTest, APlateWithTwoTopPlatesNeedsThreeTapsFrontFirst) {
    HidePlate* plate = Plate(5, {0, 0, 0});
    HidePlate* back = Plate(0, {1, 0, -2.5f});
    HidePlate* front = Plate(0, {-1, 0, -3.5f});
    // The order matters: the plate passes a tap to the last standing entry of this list first, so
    // the one nearest the viewer goes at the end.
    plate->topPlates = {back, front};
    Animal* taxi = Resources::Create("Animals/Town/Taxi")->GetComponent<Animal>();
    // There is no generator here to link the two, so both directions are set by hand: the vehicle
    // sends its taps to the plate, and the plate reveals the vehicle when it falls.
    taxi->parentPlate = plate;
    plate->attachedAnimals.emplace_back(taxi);
    Frames(1);

    // The tap goes from the vehicle to its plate and from there to the front plate, so one tap
    // fells one plate and leaves the rest standing.
    taxi->OnTap();
    EXPECT_TRUE(front->WasTapped());
    EXPECT_FALSE(back->WasTapped());
    EXPECT_FALSE(plate->WasTapped());
    taxi->OnTap();
    EXPECT_TRUE(back->WasTapped());
    EXPECT_FALSE(plate->WasTapped());
    EXPECT_EQ(taxi->waTapped(), 0) << "still hidden";
    taxi->OnTap();
    EXPECT_TRUE(plate->WasTapped());
    EXPECT_FALSE(plate->myRigitBody->isKinematic);
    EXPECT_EQ(taxi->waTapped(), 1) << "the fall makes it act";
    EXPECT_FALSE(taxi->parentPlate) << "revealed: the next tap is its own";
    // The sound is counted at the big plate, including the two taps that felled the flowers.
    EXPECT_GE(AudioFrom("Bush"), 3) << "every tap sounds";
}

TEST_F(HideSeekTest, AVehicleRevealedByAFallingPlateCountsAsFound) {
    GameObject* menuGo = GameObject::Create("GameMenu");
    auto* menu = menuGo->AddComponent<GameMenu>();
    Random::InitState(3);
    SpawnGenerator* g = Generator("Town", 1);
    Frames(1);
    // A single place still gets a vehicle, because the first place in the order is never left
    // empty.
    ASSERT_EQ(g->spawnedAnimals.size(), 1u);
    EXPECT_FALSE(menu->isNext);
    auto* plate = static_cast<HidePlate*>(g->spawnedAnimals[0]->parentPlate.get());
    ASSERT_NE(plate, nullptr);
    // At most two small plates stand in front, so the third tap at the latest reaches the hiding
    // plate itself.
    for (int i = 0; i < 3 && !plate->WasTapped(); ++i) plate->OnTap();
    ASSERT_TRUE(plate->WasTapped());
    Frames(1);
    EXPECT_TRUE(g->AllFound());
    EXPECT_TRUE(menu->isNext);
    // It falls on its face about its bottom edge and comes to rest there.
    Frames(180);
    auto* hinge = plate->myRigitBody->gameObject().GetComponent<HingeJoint>();
    EXPECT_NEAR(hinge->angle(), -90, 1);
    EXPECT_NEAR(std::fabs(hinge->velocity()), 0, 1);
    // An upright plate's up axis has no z part; after a quarter turn forwards it points along -z,
    // where the viewer is.
    EXPECT_NEAR(plate->myRigitBody->transform().up().z, -1, 0.02f) << "lying towards the viewer";
}

TEST_F(HideSeekTest, AFoundVehicleIsDrawnInFrontOfStandingNeighboursButItsShadowStaysBelow) {
    HidePlate* plate = Plate(5, {0, 0, 0});
    Plate(5, {3, 0, -1});  // a standing neighbour nearer the viewer, overlapping the vehicle
    // This lies just above the picture's 10. Once the vehicle is found, its order and no longer
    // its depth decides, which puts it before the nearer neighbour.
    plate->foundVehicleOrder = 11;
    GameObject* go = GameObject::Create("Vehicle");
    auto* picture = go->AddComponent<SpriteDrawer>();
    picture->sortingOrder = 10;
    GameObject* shadowGo = GameObject::Create("Shadow", &go->transform());
    auto* shadow = shadowGo->AddComponent<SpriteDrawer>();
    shadow->sortingOrder = 9;
    auto* animal = go->AddComponent<Animal>();
    animal->actionsAnimNames.clear();
    animal->startWithIdle = false;
    animal->parentPlate = plate;
    plate->attachedAnimals.emplace_back(animal);
    Frames(1);
    EXPECT_EQ(picture->sortingOrder, 10) << "hidden: sorted among the plates by depth";
    plate->OnTap();
    EXPECT_EQ(picture->sortingOrder, 11);
    EXPECT_EQ(shadow->sortingOrder, 9);
}

TEST_F(HideSeekTest, AFadingPlateFadesOnlyOnceFallenAndIsGoneAfterItsTime) {
    HidePlate* cloud = Plate(5, {0, 0, 0});
    // The bush keeps its default and goes through the same taps and frames, so it shows that the
    // fade comes from the setting on the cloud.
    HidePlate* bush = Plate(5, {9, 0, 0});
    cloud->fadeAfterFall = 0.5f;
    ArtDrawer* cloudArt = cloud->myRigitBody->gameObject().AddComponent<ArtDrawer>();
    ArtDrawer* bushArt = bush->myRigitBody->gameObject().AddComponent<ArtDrawer>();
    // The plate is left standing for longer than the whole fade takes below, so a fade that began
    // before the fall would show here.
    Frames(60);
    EXPECT_FLOAT_EQ(cloudArt->color.a, 1) << "standing: untouched";
    cloud->OnTap();
    bush->OnTap();
    // The wide bounds only ask that the fade is under way after 15 frames; after 45 in all it has
    // to be complete and the drawer switched off.
    Frames(15);
    EXPECT_GT(cloudArt->color.a, 0.05f);
    EXPECT_LT(cloudArt->color.a, 0.95f);
    Frames(30);
    EXPECT_FLOAT_EQ(cloudArt->color.a, 0);
    EXPECT_FALSE(cloudArt->enabled());
    EXPECT_FLOAT_EQ(bushArt->color.a, 1) << "a plate without a fade stays as it fell";
    EXPECT_TRUE(bushArt->enabled());
}

TEST_F(HideSeekTest, AFallingPlateKnocksOverAStandingPlateItSweepsThrough) {
    HidePlate* back = Plate(5, {0, 0, 0});
    HidePlate* near = Plate(5, {0.5f, 0, -2});  // within reach of the back plate's top (2.7 high)
    // This plate is at the same depth as the near one but 9 to the side, so it shows that the
    // falling plate's width counts and not just its reach.
    HidePlate* aside = Plate(5, {9, 0, -2});
    Frames(1);
    back->OnTap();
    Frames(90);
    EXPECT_TRUE(near->WasTapped());
    EXPECT_FALSE(aside->WasTapped());
}

TEST_F(HideSeekTest, ACloudIsSilentOnItsFirstTapAndPuffsEveryTime) {
    GameObject* go = GameObject::Create("Cloud");
    go->transform().SetPosition({2, 3, 1});
    // The cloud is inactive while its animator and sound are attached, and it takes up its place
    // when switched on with them present.
    go->SetActive(false);
    auto* cloud = go->AddComponent<HideCloud>();
    auto* animator = go->AddComponent<Animator>();
    cloud->myAnimator = animator;
    cloud->additionalUp = 0.01f;
    go->AddComponent<AudioSource>()->SetClip(sound_test::Clip("", 0.2));
    go->SetActive(true);
    cloud->OnTap();
    // This is read before a frame runs, while the trigger is still waiting to be used by the
    // animator.
    EXPECT_TRUE(animator->GetTrigger("Action"));
    Frames(1);
    EXPECT_EQ(AudioFrom("Cloud"), 0);
    cloud->OnTap();
    Frames(1);
    EXPECT_EQ(AudioFrom("Cloud"), 1);
    // The cloud is pushed to x = 5 and one frame later is back at 2, where it was activated, while
    // its height has grown through additionalUp.
    go->transform().SetPosition({5, 3, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(go->transform().position().x, 2) << "it keeps its x";
    EXPECT_GT(go->transform().position().y, 3);
}

}  // namespace
