// The tablet's book: sent once its parent has been out to the right and come back past the threshold,
// let go after its delay, and sent again only after the next such pass.
#include <gtest/gtest.h>

#include "engine/render/sprite_drawer.hpp"
#include "game/tablet/MenuCardsBook.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {

class MenuCardsBookTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The chain is Screen, Tablet, Carrier, Book. Three levels above the book are needed
        // because, once let go, it moves to its parent's parent's parent.
        screen = GameObject::Create("Screen");
        tablet = GameObject::Create("Tablet", &screen->transform());
        carrier = GameObject::Create("Carrier", &tablet->transform());
        GameObject* go = GameObject::Create("Book", &carrier->transform());
        go->SetActive(false);  // wakes once set up, as a scene's objects do
        go->transform().SetLocalPosition({3, -2, 0});
        go->AddComponent<SpriteDrawer>();
        book = go->AddComponent<MenuCardsBook>();
        book->delay = 0.5f;
        book->kidsShader = "Kids";
        book->transparentShader = "Clear";
        go->SetActive(true);
        Frames(1);
    }
    // Moves the book's parent past the threshold of 1.2 one way or the other. The book itself
    // keeps its local place until it is let go.
    void CarrierAt(float x) { carrier->transform().SetLocalPosition({x, 0, 0}); }
    std::string Shader() const {
        return book->gameObject().GetComponent<SpriteDrawer>()->drawMaterial().shader;
    }

    GameObject *screen = nullptr, *tablet = nullptr, *carrier = nullptr;
    MenuCardsBook* book = nullptr;
};

TEST_F(MenuCardsBookTest, SentOnlyAfterTheParentCameInFromTheRightAndLetGoAfterItsDelay) {
    EXPECT_EQ(Shader(), "Kids");
    // Already left of the threshold, but that alone must not send the book.
    CarrierAt(0);
    Frames(10);
    EXPECT_FALSE(book->isSended) << "the parent has not been out to the right yet";
    // Going out to the right clears isReLoad, which readies the book for the next return.
    CarrierAt(2);
    Frames(1);
    EXPECT_FALSE(book->isReLoad);
    EXPECT_FALSE(book->isSended) << "right of the threshold";
    CarrierAt(0.5f);
    Frames(1);
    EXPECT_TRUE(book->isSended);
    // These 25 frames stay within the delay of 0.5 seconds; the 10 that follow carry it past the
    // end.
    Frames(25);
    EXPECT_FALSE(book->isShoot) << "waiting its delay";
    Frames(10);
    ASSERT_TRUE(book->isShoot);
    EXPECT_EQ(book->transform().parent(), &screen->transform()) << "under the parent's parent's parent";
    EXPECT_EQ(Shader(), "Clear");
    float len = book->direct.Length();
    EXPECT_NEAR(len, 1, 1e-5f);
    // The direction has length 1, so an x above 0.7 keeps it within about 46 degrees of straight
    // right.
    EXPECT_GT(book->direct.x, 0.7f);
    Quat before = book->transform().rotation();
    Frames(10);
    // For a turn that grows from rest, w falls from 1, so a smaller value means a larger angle.
    EXPECT_LT(book->transform().rotation().w, before.w + 1e-6f) << "spinning";
}

TEST_F(MenuCardsBookTest, ReactivatedWhileItsParentIsLeftItWaitsForTheNextPass) {
    CarrierAt(2);
    Frames(1);
    CarrierAt(0);
    Frames(40);
    ASSERT_TRUE(book->isShoot);
    // The book now hangs directly below the screen, so toggling the screen reaches it, whereas
    // toggling its old parent would not.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(book->transform().parent(), &carrier->transform()) << "back under its parent";
    EXPECT_EQ(book->transform().localPosition(), (Vec3{3, -2, 0}));
    EXPECT_FALSE(book->isShoot);
    EXPECT_EQ(Shader(), "Kids");
    // Longer than the whole delay, so a book that was sent straight after waking would be noticed.
    Frames(60);
    EXPECT_FALSE(book->isSended) << "the parent stayed left of 1.2";
    CarrierAt(1.5f);
    Frames(1);
    CarrierAt(0.2f);
    Frames(1);
    EXPECT_TRUE(book->isSended);
}

}  // namespace
