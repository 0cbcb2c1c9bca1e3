// The vehicle card: the fly-in's delay and its three motions, following the hook, the zoom and its delayed
// steps, and the plain-picture form keeping the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation_player.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/world.hpp"
#include "game/jigsaw/CardData.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {

// Drives a card through its public calls and fields, then reads its pose, flags and material after
// a number of frames. The fixture builds a stage holding a hook and one card with a picture, a
// board and an animation player. Launch tests go through ShootMeFrom, which records the current
// pose as the goal, puts the card at its start pose and sets the delay; other tests set the goal
// and the flags by hand. Waits are counted in frames of 1/60 s, so the frame counts follow from
// the card's own delays.
class CardDataTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        stage = GameObject::Create("Stage");
        stage->SurviveLoads();  // services made on first use may load the menu scene
        hook = GameObject::Create("Hook", &stage->transform());
        card = MakeCard({10, 5, 3});
    }
    // A card at a pose of its own (scale 2, turned 20 degrees) with a picture and a board.
    CardData* MakeCard(Vec3 at) {
        GameObject* go = GameObject::Create("Card", &stage->transform());
        go->SetActive(false);  // wakes once set up, as a template's copy does
        go->transform().SetLocalPosition(at);
        go->transform().SetLocalScale({2, 2, 2});
        go->transform().SetLocalRotation(Quat::AngleAxis(20, {0, 0, 1}));
        auto* drawer = go->AddComponent<MeshDrawer>();
        drawer->material = std::make_shared<Material>("Puzzle");
        drawer->material->SetMainTexture(picture);
        auto* c = go->AddComponent<CardData>();
        c->background = drawer;
        c->openPuzzleMat = std::make_shared<Material>("Open");
        GameObject* boardGo = GameObject::Create("Board", &go->transform());
        auto* board = boardGo->AddComponent<PuzzleMenuHolder>();
        GameObject* anim = GameObject::Create("Anim", &boardGo->transform());
        board->myAnim = anim->AddComponent<AnimationPlayer>();
        GameObject* built = GameObject::Create("Built", &anim->transform());
        // One object serves as both the holder of the built pieces and the puzzles root, and it
        // sits below the animated object, so the animation carries the pieces along.
        board->buildedPuzzleHolder = built->AddComponent<BuildedPuzzleHolder>();
        board->puzzles = built;
        c->puzzleMenuHolder = board;
        go->SetActive(true);
        return c;
    }
    // World position. The stage keeps its default pose, so this can be compared directly with the
    // local positions given to the card and the hook.
    Vec3 Pos() const { return card->transform().position(); }

    GameObject* stage = nullptr;
    GameObject* hook = nullptr;
    CardData* card = nullptr;
    // Made when the fixture is constructed, before SetUp builds the first card with it. Cards
    // share this one texture, so the tests can compare pointers to see that the picture was kept.
    std::shared_ptr<Texture> picture = Texture::Create(4, 4);
};

TEST_F(CardDataTest, TheDelayShrinksWithTheSquaredDistanceAndFarCardsLeaveAtOnce) {
    struct Case {
        Vec3 from;
        float delay;
    } cases[] = {
        {{10, 5, 3}, 0.45f},                              // distance 0
        {{10 + 30, 5 + 40, 3}, 0.45f - 2500.0f / 11250},  // distance 50
        {{10, 5, 3 + 70}, 0.45f - 4900.0f / 11250},       // the depth counts too
        {{10 + 72, 5, 3}, 0},                             // beyond about 71 units
        {{10 + 300, 5 - 400, 3}, 0},
    };
    for (const Case& c : cases) {
        // Put back before each launch, because the previous ShootMeFrom moved the card and the
        // distance is measured from where the card stands when called.
        card->transform().SetLocalPosition({10, 5, 3});
        card->ShootMeFrom(c.from, {1, 1, 1}, nullptr);
        EXPECT_NEAR(card->delay, c.delay, 1e-5f) << c.from.x << " " << c.from.y << " " << c.from.z;
    }
}

TEST_F(CardDataTest, ANearCardWaitsBeforeFlyingAFarOneGoesInItsFirstFrame) {
    CardData* far = MakeCard({-60, 40, 0});
    card->ShootMeFrom({10, 5, 3}, {1, 1, 1}, nullptr);
    // 100 across and 70 down give a squared distance of 14900, well past 5062.5, so the delay is
    // zero. The near card starts at its own place and gets the full 0.45 s.
    far->ShootMeFrom({40, -30, 0}, {1, 1, 1}, nullptr);
    Frames(1);
    EXPECT_TRUE(far->isShoot);
    EXPECT_FALSE(card->isShoot);
    Frames(24);  // 0.42 s
    EXPECT_FALSE(card->isShoot);
    Frames(3);  // past 0.45 s
    EXPECT_TRUE(card->isShoot);
}

TEST_F(CardDataTest, TheCardFollowsItsHookUntilLaunchedThenEasesToItsRecordedPose) {
    hook->transform().SetLocalPosition({30, -20, 99});
    // Taken before the launch, which turns the card upright; this is the rotation it has to regain
    // at the end.
    Quat placed = card->transform().rotation();
    // The start is 20 and 25 units from the card's place, a squared distance of 1025, so the delay
    // is about 0.36 s. The two single frames below therefore fall within the wait.
    card->ShootMeFrom({30, -20, 3}, {0.5f, 0.5f, 0.5f}, hook);
    EXPECT_EQ(card->finalPos, (Vec3{10, 5, 3}));
    EXPECT_EQ(card->finalScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(card->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f})) << "the start pose";
    EXPECT_NEAR(card->transform().rotation().w, 1, 1e-6f);
    // The hook moves while the card waits: the card keeps to its x and y and its own depth.
    for (Vec3 h : {Vec3{28, -18, 50}, Vec3{25, -15, -7}}) {
        hook->transform().SetLocalPosition(h);
        Frames(1);
        EXPECT_NEAR(Pos().x, h.x, 1e-4f);
        EXPECT_NEAR(Pos().y, h.y, 1e-4f);
        EXPECT_NEAR(Pos().z, 3, 1e-4f);
    }
    Frames(30);  // launched at 0.45 s: the hook is let go
    EXPECT_TRUE(card->isShoot);
    EXPECT_FALSE(card->hooked);
    Vec3 before = Pos();
    // Moved far off after the launch: a card still tied to the hook would be dragged away instead
    // of nearing its place.
    hook->transform().SetLocalPosition({-100, -100, 0});
    Frames(1);
    EXPECT_LT((Pos() - card->finalPos).Length(), (before - card->finalPos).Length()) << "towards its place";
    Frames(300);
    EXPECT_LT((Pos() - Vec3{10, 5, 3}).Length(), 1e-3f);
    EXPECT_LT((card->transform().localScale() - Vec3{2, 2, 2}).Length(), 1e-3f);
    Quat r = card->transform().rotation();
    // The absolute value is needed because a quaternion and its negation are the same rotation; a
    // dot product of 1 or -1 means the poses match.
    EXPECT_NEAR(std::fabs(r.x * placed.x + r.y * placed.y + r.z * placed.z + r.w * placed.w), 1, 1e-4f);
}

TEST_F(CardDataTest, ZoomWinsOverTheHookTheHookOverTheFlyInAndDisableAllActionStopsThemAll) {
    hook->transform().SetLocalPosition({30, -20, 0});
    // Opposite the hook in x and y, so reaching x = 30 can't be the work of the fly-in.
    card->finalPos = {-10, -10, 3};
    card->hooked = hook;
    card->isShoot = true;
    Frames(1);
    EXPECT_NEAR(Pos().x, 30, 1e-4f) << "following outranks the fly-in";
    card->zoomTo = {0, 0, -20};
    card->isZoomStart = true;
    Frames(10);
    EXPECT_LT(Pos().z, 0) << "zooming towards its zoom depth";
    EXPECT_LT(std::fabs(Pos().x), 15) << "towards the middle, not the hook";
    card->DisableAllAction();
    EXPECT_FALSE(card->isZoomStart);
    EXPECT_FALSE(card->hooked);
    EXPECT_FALSE(card->isShoot);
    Vec3 still = Pos();
    Frames(5);
    EXPECT_EQ(Pos(), still);
}

TEST_F(CardDataTest, ZoomingInAndOutCentresTheCardAndBringsItBackInItsPictureForm) {
    auto* gui = GUIController::Instance();
    gui->eventSystem = GameObject::Create("Events")->AddComponent<UiEventDispatcher>();
    // Added after the card, so the card is not the last child already and the check below proves
    // that the zoom moved it there.
    GameObject::Create("Other", &stage->transform());
    // Set by hand because no ShootMeFrom has recorded a place here; zooming out brings the card
    // back to this point.
    card->finalPos = {10, 5, 3};
    card->RunZoomToMe();
    EXPECT_FALSE(card->IsUnlocked()) << "the puzzle form";
    EXPECT_FALSE(gui->IsEventSystemActive()) << "input off while the card comes to the middle";
    EXPECT_EQ(stage->transform().GetChild(stage->transform().childCount() - 1), &card->transform())
        << "drawn last";
    Frames(60);
    EXPECT_LT((card->transform().localPosition() - Vec3{0, 0, -20}).Length(), 0.05f);
    EXPECT_FALSE(card->background->enabled()) << "the blow-up hid the picture";
    card->RunZoomOutOfMe();
    Frames(44);  // 0.73 s: still gathering
    EXPECT_NEAR(card->transform().localPosition().z, -20, 0.05f);
    // 84 frames since the call make 1.4 s, past the last step.
    Frames(40);  // zooming out, then the last step at 1.25 s
    EXPECT_TRUE(card->IsUnlocked());
    EXPECT_TRUE(card->background->enabled());
    Frames(120);
    EXPECT_LT((card->transform().localPosition() - Vec3{10, 5, 3}).Length(), 0.05f);
}

TEST_F(CardDataTest, BothFormsKeepThePictureAndSwitchTheMaterial) {
    // MakeCard doesn't set this; the card has taken it from its drawer by itself, and the puzzle
    // form needs it to switch back from the open material.
    ASSERT_TRUE(card->mainMaterial);
    card->SetMesh(false, false);
    EXPECT_TRUE(card->IsUnlocked());
    EXPECT_EQ(card->background->drawMaterial().name, "Open");
    // The open material was made without a texture, so the picture can only be here because the
    // switch carried it over.
    EXPECT_EQ(card->background->drawMaterial().mainTexture(), picture);
    card->SetMesh(true, true);
    EXPECT_FALSE(card->IsUnlocked());
    EXPECT_EQ(card->background->drawMaterial().name, "Puzzle");
    EXPECT_EQ(card->background->drawMaterial().mainTexture(), picture);
    EXPECT_TRUE(card->background->enabled());
}

TEST_F(CardDataTest, ACardWithoutBoardOrPictureStillFliesAndSwitchesForms) {
    GameObject* go = GameObject::Create("Bare", &stage->transform());
    auto* bare = go->AddComponent<CardData>();
    Frames(1);
    bare->ShootMeFrom({100, 0, 0}, {1, 1, 1}, nullptr);
    bare->SetMesh(true, true);
    bare->SetMesh(false, false);
    bare->RunZoomToMe();
    bare->RunZoomOutOfMe();
    // About 1.67 s, long enough for the zoom-out's last step at 1.25 s to run on a card that has
    // nothing to show.
    Frames(100);
    EXPECT_TRUE(bare->IsUnlocked());
}

}  // namespace
