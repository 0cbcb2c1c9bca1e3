// The main menu's splash picture: it covers the screen at any shape, and it goes away by itself or at the
// first touch without standing between a finger and the page afterwards.
#include "engine/platform/screen.hpp"
#include "game/menu/MenuSplashScreen.hpp"
#include "game/menu/SplashDismiss.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace flow_test {

namespace {

// Screen and Input are reached through static calls, so SetUp and TearDown both put them back;
// otherwise the last shape or a queued touch could carry over into the next test.
class SplashTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        Screen::Set(1280, 720);
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Screen::Set(1280, 720);
        FlowTest::TearDown();
    }

    // A canvas with a 1920 x 1080 picture on it, scaled to cover; leave it to a SplashDismiss when asked.
    UiImage* MakeSplash(bool withDismiss = true, Vec2 size = {1920, 1080}) {
        canvas = GameObject::Create("Splash")->AddComponent<Canvas>();
        GameObject* pic = GameObject::Create("Picture", &canvas->transform());
        pic->AddComponent<UiRect>()->SetSizeDelta(size);
        auto* img = pic->AddComponent<UiImage>();
        pic->AddComponent<MenuSplashScreen>();
        // Without the dismiss part nothing moves or hides the picture, so the scaling cases see
        // only what MenuSplashScreen does to it.
        if (withDismiss) {
            away = canvas->gameObject().AddComponent<SplashDismiss>();
            away->image = img;
            // The frame counts in the cases rest on these two times: the hold ends between frame
            // 58 and frame 64, and the lift is over by frame 83.
            away->holdTime = 1;
            away->liftTime = 0.3f;
        }
        return img;
    }
    void Touch() {
        // Only a press is queued, with no release, in the middle of the 1280 x 720 screen; it
        // takes effect in the frame that follows.
        Input::Enqueue({RawInput::Kind::Down, 0, {640, 360}});
        Frames(1);
    }

    Canvas* canvas = nullptr;
    SplashDismiss* away = nullptr;
};

TEST_F(SplashTest, ThePictureCoversTheWholeScreenAtEveryShapeAndFollowsAChange) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1920, 1080}, Case{1024, 768}, Case{2520, 1080}, Case{1080, 1920}, Case{800, 800}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Each round starts from the same shape, so the canvas is built at one size and then has
        // to react to another.
        Screen::Set(1280, 720);
        UiImage* img = MakeSplash(false);
        Screen::Set(c.w, c.h);
        Frames(1);  // the screen changed after creation: the next frame scales it again
        Vec2 screen = canvas->size();
        float s = img->transform().localScale().x;
        // Covering takes the larger ratio. For a 1024 x 768 canvas these are 0.533 and 0.711; at
        // 0.711 the picture is about 1365 wide and overhangs the sides, while 0.533 would leave
        // bars above and below.
        EXPECT_FLOAT_EQ(s, std::max(screen.x / 1920, screen.y / 1080));
        EXPECT_FLOAT_EQ(img->transform().localScale().y, s) << "uniform";
        EXPECT_FLOAT_EQ(img->transform().localScale().z, 1);
        UiBox box = img->screenRect();
        // Half a pixel of slack absorbs float rounding at the edges.
        EXPECT_LE(box.x0, 0.5f);
        EXPECT_LE(box.y0, 0.5f);
        EXPECT_GE(box.x1, c.w - 0.5f);
        EXPECT_GE(box.y1, c.h - 0.5f);
        Destroy(&canvas->gameObject());
        Frames(1);
    }
}

TEST_F(SplashTest, APictureWithoutASizeIsLeftAlone) {
    // A zero size would be the divisor in both cover ratios, so the scale has to stay at 1.
    UiImage* img = MakeSplash(false, {0, 0});
    Frames(2);
    EXPECT_EQ(img->transform().localScale().x, 1);
}

TEST_F(SplashTest, ItStandsItsMomentThenLiftsAwayAndSwitchesItselfOff) {
    UiImage* img = MakeSplash();
    Frames(58);
    EXPECT_FALSE(away->leaving());
    EXPECT_TRUE(img->raycastTarget) << "while it stands, a touch lands on the picture";
    EXPECT_FLOAT_EQ(img->rect()->anchoredPosition().y, 0);
    Frames(6);
    ASSERT_TRUE(away->leaving());
    EXPECT_FALSE(img->raycastTarget) << "touches reach the page while it lifts";
    EXPECT_TRUE(canvas->gameObject().activeSelf());
    EXPECT_GT(img->rect()->anchoredPosition().y, 0) << "lifting up";
    // Frame 83 in total. The picture's lower edge must then be at or above the top of the 720 high
    // screen.
    Frames(19);
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    EXPECT_GE(img->screenRect().y0, 720) << "clear of the screen";
}

TEST_F(SplashTest, TheFirstTouchOrTheBackKeySendsItAwayAndOnlyThatTouchIsCaught) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "touch");
        Input::Reset();
        UiImage* img = MakeSplash();
        // Far short of the hold, so only the input can start the leaving.
        Frames(10);
        if (back) {
            Input::Enqueue({RawInput::Kind::Back, 0, {}});
            Frames(1);
        } else {
            Touch();
        }
        EXPECT_TRUE(away->leaving());
        EXPECT_TRUE(img->raycastTarget) << "the touch of that frame still lands on the picture";
        // The picture stops catching touches one frame after leaving begins; dropping it in the
        // same frame would let the dismissing touch fall through to the page.
        Frames(1);
        EXPECT_FALSE(img->raycastTarget);
        // About 32 frames have run by now, roughly half of the hold alone.
        Frames(20);
        EXPECT_FALSE(canvas->gameObject().activeSelf()) << "gone well before its moment was up";
        Destroy(&canvas->gameObject());
        Frames(1);
    }
}

TEST_F(SplashTest, OnlyTheFirstStartShowsIt) {
    MainMenuLevel::isFirstStart = false;
    MakeSplash();
    EXPECT_FALSE(canvas->gameObject().activeSelf()) << "back from a play scene: no splash";
    // The flag is static, so it must be true again before the second splash is built, and also for
    // the tests that follow.
    MainMenuLevel::isFirstStart = true;
    MakeSplash();
    EXPECT_TRUE(canvas->gameObject().activeSelf());
}

TEST_F(SplashTest, WithoutAPictureItStillGoesAway) {
    auto* go = GameObject::Create("Bare");
    auto* bare = go->AddComponent<SplashDismiss>();
    EXPECT_TRUE(Logged("no picture on 'Bare'"));
    // Neither time is set here, so the component's own defaults must fit into these 80 frames.
    Frames(60 + 20);
    EXPECT_TRUE(bare->leaving());
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace

}  // namespace flow_test
