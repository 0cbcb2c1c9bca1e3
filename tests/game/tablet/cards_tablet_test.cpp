// The card tablet: a card per vehicle laid out by the screen's shape, flown in from the book at every
// showing, and the choice of the nearest card by a real touch through the tablet's tracker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/mesh_drawer.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/jigsaw/CardData.hpp"
#include "game/tablet/CardsTabletController.hpp"
#include "game/vehicles/Animal.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {

// World z of the tablet. The touch plane and the expected card positions use it too, so taps
// projected through the camera land on the plane where the cards lie.
constexpr float kDepth = 40;

class CardsTabletTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Input and screen size are global, so both are set anew to keep a previous test from
        // leaking into this one.
        Input::Reset();
        Screen::Set(1280, 720);
        // Sixteen vehicles, each with its own template and a scene name that carries its index, so
        // the scene opened tells which card was chosen.
        std::vector<CardInfo> table;
        for (int i = 0; i < 16; ++i) {
            std::string path = "T/Vehicle" + std::to_string(i);
            // Captures i by value because the builder may run after the loop has moved on.
            Resources::RegisterTemplate(path, [i](GameObject& root) {
                root.AddComponent<Animal>()->gameRelated = "Play_" + std::to_string(i);
            });
            CardInfo info;
            info.name = "V" + std::to_string(i);
            // A texture of its own for each vehicle lets a test identify a card's picture by
            // comparing pointers.
            info.cardTex = Texture::Create(2, 2);
            info.vehicleTemplate = Resources::Load(path)->GetComponent<Animal>();
            table.push_back(info);
        }
        gc = MakeController(table);
        Frames(4);
        GUIController::Instance()->eventSystem = gc->eventSystem;
        // The two materials have different names, so a test can tell whether a card was switched
        // from its first look to its open one.
        Resources::RegisterTemplate("T/Card", [](GameObject& root) {
            auto* d = root.AddComponent<MeshDrawer>();
            d->material = std::make_shared<Material>("Puzzle");
            auto* card = root.AddComponent<CardData>();
            card->background = d;
            card->openPuzzleMat = std::make_shared<Material>("Open");
        });
        stage = GameObject::Create("Stage");
        // Choosing a card can lead to a scene load. The camera and the tablet hang below this
        // object and must outlive it.
        stage->SurviveLoads();
        GameObject* camGo = GameObject::Create("Camera", &stage->transform());
        camGo->tag = "MainCamera";
        camGo->transform().SetLocalPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
    }

    // The tablet at kDepth, its veil, its book at the lower right; built on the screen size set now.
    CardsTabletController* MakeTablet() {
        tabletGo = GameObject::Create("Tablet", &stage->transform());
        tabletGo->SetActive(false);  // wakes once set up, as a scene's objects do
        tabletGo->transform().SetLocalPosition({0, 0, kDepth});
        auto* touch = tabletGo->AddComponent<TouchLocalController>();
        touch->planeInPoint = {0, 0, kDepth};
        GameObject* veil = GameObject::Create("Veil", &tabletGo->transform());
        auto* veilDrawer = veil->AddComponent<MeshDrawer>();
        veilDrawer->material = std::make_shared<Material>("Veil");
        book = GameObject::Create("Book", &tabletGo->transform());
        book->transform().SetLocalPosition({32, -27, 0});
        // Added while the object is inactive, so the fields below are set before the controller
        // wakes and builds its cards from them.
        auto* t = tabletGo->AddComponent<CardsTabletController>();
        t->cardTemplate = "T/Card";
        t->touchLocalController = touch;
        t->blackPlane = veilDrawer;
        t->book = book;
        // Waking the object is what lays the cards out, so the screen size must be set before this
        // point.
        tabletGo->SetActive(true);
        return t;
    }
    // The tablet's cards, as the jigsaw's cards they are.
    static std::vector<CardData*> Cards(CardsTabletController* t) {
        std::vector<CardData*> out;
        // The controller stores its cards under a base type. A card that is not a CardData would
        // show up here as null.
        for (auto& c : t->cards) out.push_back(dynamic_cast<CardData*>(c.get()));
        return out;
    }
    // Card targets grouped into rows by their y (rows lie at least 12.5 apart), top row first.
    std::vector<std::vector<CardData*>> Rows(CardsTabletController* t) {
        // Dividing y by 4 and rounding gives all cards of a row one key in spite of the jitter.
        // With three rows, 17, 0 and -17 become 4, 0 and -4; with four, 20, 7.5, -5 and -17.5
        // become 5, 2, -1 and -4. The descending order puts the top row first.
        std::map<int, std::vector<CardData*>, std::greater<int>> rows;
        // Cards are added in index order, so those of a row stay in vehicle order, which the
        // layout test needs for its column number.
        for (CardData* c : Cards(t)) rows[static_cast<int>(std::lround(c->finalPos.y / 4))].push_back(c);
        std::vector<std::vector<CardData*>> out;
        for (auto& [y, r] : rows) out.push_back(r);
        return out;
    }
    Vec2 ScreenOf(Vec3 world) { return cam->WorldToScreenPoint(world).xy(); }
    void Tap(Vec2 p) {
        // Press and release go into separate frames, so that each is handled on its own.
        Input::Enqueue({RawInput::Kind::Down, 0, p});
        Frames(1);
        Input::Enqueue({RawInput::Kind::Up, 0, {}});
        Frames(1);
    }
    // Stops every card at its target so that taps can aim at fixed positions.
    void Settle(CardsTabletController* t) {
        // Gives the tablet time to start before its cards are stopped.
        Frames(2);
        for (CardData* c : Cards(t)) {
            // The flight must be stopped before the card is placed, or it would go on moving the
            // card from its target.
            c->DisableAllAction();
            c->transform().SetPosition(c->finalPos);
        }
    }

    GameController* gc = nullptr;
    GameObject* stage = nullptr;
    GameObject* tabletGo = nullptr;
    GameObject* book = nullptr;
    Camera* cam = nullptr;
};

TEST_F(CardsTabletTest, RowsByTheScreensShapeEachCentredBeforeItsJitter) {
    // What one screen size must give: the cards in each row from the top, the y of the top row,
    // the steps between columns and rows, and the card scale before its enlargement. The sizes
    // 1280x800 and 1279x800 give ratios of 1.6 and 1.59875, one on each side of the switch.
    struct Case {
        int w, h;
        std::vector<size_t> sizes;
        float firstY, stepX, stepY, scale;
    } cases[] = {
        {1280, 720, {5, 6, 5}, 17, 15.6f, 17, 16.5f},     // 16:9
        {1680, 720, {5, 6, 5}, 17, 15.6f, 17, 16.5f},     // 21:9
        {1280, 800, {5, 6, 5}, 17, 15.6f, 17, 16.5f},     // 1.6 is already wide
        {1024, 768, {4, 4, 4, 4}, 20, 15, 12.5f, 13.5f},  // 4:3
        {1279, 800, {4, 4, 4, 4}, 20, 15, 12.5f, 13.5f},  // just under 1.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Comes before MakeTablet, because the layout is chosen when the tablet wakes.
        Screen::Set(c.w, c.h);
        CardsTabletController* t = MakeTablet();
        Frames(1);
        ASSERT_EQ(t->cards.size(), 16u);
        auto rows = Rows(t);
        std::vector<size_t> sizes;
        for (auto& r : rows) sizes.push_back(r.size());
        EXPECT_EQ(sizes, c.sizes);
        for (size_t r = 0; r < rows.size(); ++r) {
            float sum = 0;
            for (size_t j = 0; j < rows[r].size(); ++j) {
                CardData* card = rows[r][j];
                // Centres the row on x = 0. Five cards at a step of 15.6 start at 15.6 * (0 - 2) =
                // -31.2, six start at -39, and four at a step of 15 start at -22.5.
                float ideal =
                    c.stepX * (static_cast<float>(j) - (static_cast<float>(rows[r].size()) - 1) / 2);
                // The jitter may reach 0.3 on either axis; the small extra allows for rounding.
                EXPECT_NEAR(card->finalPos.x, ideal, 0.3f + 1e-4f);
                EXPECT_NEAR(card->finalPos.y, c.firstY - c.stepY * static_cast<float>(r), 0.3f + 1e-4f);
                EXPECT_NEAR(card->finalPos.z, kDepth, 1e-4f);
                // The final scale is 7 percent above the layout's: 16.5 becomes 17.655 and 13.5
                // becomes 14.445.
                EXPECT_NEAR(card->finalScale.x, c.scale * 1.07f, 1e-4f);
                Quat q = card->finalRotate;
                // For a turn about z the quaternion's z is the sine of half the angle, so twice
                // the arcsine gives the tilt, here turned into degrees. The min guards against a
                // value just above 1, for which asin returns NaN.
                float angle = 2 * std::asin(std::min(1.0f, std::fabs(q.z))) * 57.29578f;
                EXPECT_LE(angle, 3.0f + 1e-3f);
                sum += card->finalPos.x;
            }
            // The ideal positions of a row add up to zero, so only the mean of the jitters
            // remains, and that cannot exceed 0.3.
            EXPECT_NEAR(sum / static_cast<float>(rows[r].size()), 0, 0.3f) << "row " << r;
        }
        // Cards go in vehicle order, row by row.
        for (int i = 1; i < 16; ++i) {
            CardData* a = Cards(t)[static_cast<size_t>(i - 1)];
            CardData* b = Cards(t)[static_cast<size_t>(i)];
            // The next card is either to the right or in a lower row. The margin of 5 is more than
            // two jitters can make up and less than the smallest row step of 12.5.
            EXPECT_TRUE(b->finalPos.x > a->finalPos.x || b->finalPos.y < a->finalPos.y - 5) << i;
            EXPECT_EQ(b->levelID, i);
        }
        // Removed at once, so that the tablet for the next screen size is the only one present.
        DestroyImmediate(tabletGo);
    }
}

TEST_F(CardsTabletTest, CardsComeOutOfTheBookAndSettleInTheirPlaces) {
    CardsTabletController* t = MakeTablet();
    Frames(1);
    ASSERT_EQ(t->cards.size(), 16u);
    CardData* nearBook = Cards(t)[15];  // the train, bottom right: waits longest
    // A card still waiting its turn is held at the book, which the next checks show by its
    // position and its starting scale of 10.
    EXPECT_TRUE(nearBook->hooked);
    EXPECT_NEAR(nearBook->transform().position().x, 32, 1e-3f);
    EXPECT_NEAR(nearBook->transform().position().y, -27, 1e-3f);
    EXPECT_NEAR(nearBook->transform().localScale().x, 10, 1e-4f);
    // Long enough for the last card to wait out its delay and finish its flight.
    Frames(300);
    for (CardData* c : Cards(t)) {
        EXPECT_LT((c->transform().position() - c->finalPos).Length(), 0.01f) << c->levelID;
        EXPECT_NEAR(c->transform().localScale().x, c->finalScale.x, 0.01f);
    }
    // Each card shows its vehicle's picture in its plain form.
    EXPECT_EQ(t->cards[7]->background->drawMaterial().mainTexture(), gc->GetAnimalImage(7));
    EXPECT_EQ(t->cards[7]->background->drawMaterial().name, "Open");
    EXPECT_FALSE(t->blackPlane->gameObject().activeSelf()) << "the veil has cleared";
}

TEST_F(CardsTabletTest, ShowingTheTabletAgainLaysItOutAfreshAndFliesTheCardsInAgain) {
    CardsTabletController* t = MakeTablet();
    Frames(200);
    // The targets are copied because the next showing writes new ones into the same cards.
    std::vector<Vec3> before;
    for (CardData* c : Cards(t)) before.push_back(c->finalPos);
    CardData* first = Cards(t)[0];
    // No frame passes between hiding, showing and the checks that follow, so the new layout must
    // be done within the activation itself.
    tabletGo->SetActive(false);
    tabletGo->SetActive(true);
    EXPECT_EQ(Cards(t)[0], first) << "the same cards, not rebuilt";
    EXPECT_EQ(t->cards.size(), 16u);
    // The veil and the book are the two other children. A total of 34 would mean that a second set
    // of cards was built beside the first.
    EXPECT_EQ(tabletGo->transform().childCount(), 2u + 16u);
    int moved = 0;
    for (size_t i = 0; i < 16; ++i) moved += (Cards(t)[i]->finalPos - before[i]).Length() > 1e-4f;
    // Asks for more than 12 of the 16 and not for all of them, leaving room for a new jitter that
    // happens to match the old one.
    EXPECT_GT(moved, 12) << "new jitter";
    EXPECT_NEAR(first->transform().localScale().x, 10, 1e-4f) << "back at the start of the fly-in";
    Frames(200);
    EXPECT_LT((first->transform().position() - first->finalPos).Length(), 0.01f);
}

TEST_F(CardsTabletTest, ATapChoosesTheNearestCardWithinReachAndOnlyOnce) {
    CardsTabletController* t = MakeTablet();
    Settle(t);
    // The tap lies 14 above card 0, a squared distance of 196 against the limit of 179. Its
    // neighbour is about 15.6 further to the side and so even more distant.
    Vec3 between = Cards(t)[0]->finalPos + Vec3{0, 14, 0};  // above the top row, out of reach
    Tap(ScreenOf(between));
    EXPECT_TRUE(gc->lastScene.empty()) << "farther than the square root of 179: nothing";
    EXPECT_TRUE(GUIController::Instance()->IsEventSystemActive());
    // Near the fire truck's card (index 8), a little off its centre.
    Tap(ScreenOf(Cards(t)[8]->finalPos + Vec3{3, -2, 0}));
    EXPECT_EQ(t->cachedSceneID, 8);
    EXPECT_EQ(gc->lastScene, "Play_8");
    // The controller must remember the very template component listed in its table, so the
    // pointers are compared.
    EXPECT_EQ(gc->lastTappedCardAnimal.get(), gc->puzzlesForAnimal[8].vehicleTemplate.get());
    EXPECT_FALSE(GUIController::Instance()->IsEventSystemActive()) << "interface input off";
    EXPECT_TRUE(gc->fadePlane->gameObject().activeSelf()) << "the fade has begun";
    // A second tap before the scene change is ignored.
    Tap(ScreenOf(Cards(t)[2]->finalPos));
    EXPECT_EQ(gc->lastScene, "Play_8");
}

TEST_F(CardsTabletTest, AVehicleWithoutAPlaySceneFadesBackToTheCardsWithInputOn) {
    // The controller's table points to this same component, so clearing the name here takes the
    // scene away from vehicle 3 alone.
    Resources::Load("T/Vehicle3")->GetComponent<Animal>()->gameRelated.clear();
    CardsTabletController* t = MakeTablet();
    Settle(t);
    Tap(ScreenOf(Cards(t)[3]->finalPos));
    EXPECT_EQ(t->cachedSceneID, 3);
    Frames(60);  // the fade covers, finds nothing to load and clears
    EXPECT_TRUE(Logged("vehicle 3 has no play scene"));
    EXPECT_TRUE(GUIController::Instance()->IsEventSystemActive());
    EXPECT_FALSE(gc->fadePlane->gameObject().activeSelf()) << "the screen is clear again";
    // A choice normally blocks later taps. This one gets through only if the failed choice was
    // fully undone, not just the interface input switched on again.
    Tap(ScreenOf(Cards(t)[5]->finalPos));
    EXPECT_EQ(gc->lastScene, "Play_5") << "the tablet answers again";
}

TEST_F(CardsTabletTest, EqualDistancesChooseTheLowerIndex) {
    CardsTabletController* t = MakeTablet();
    Settle(t);
    // Moves all cards out of reach, so that only the two placed next can be chosen.
    for (auto& c : t->cards) c->transform().SetPosition({-100, -100, kDepth});
    // Both cards end up 4 from the tap, a squared distance of 16. The higher index is placed first
    // and on the left, so neither the order of placing nor the side explains why 4 wins.
    t->cards[9]->transform().SetPosition({-4, 0, kDepth});
    t->cards[4]->transform().SetPosition({4, 0, kDepth});
    Tap(ScreenOf({0, 0, kDepth}));
    EXPECT_EQ(t->cachedSceneID, 4);
}

TEST_F(CardsTabletTest, ATapOverAnInterfaceElementIsLeftToTheInterface) {
    CardsTabletController* t = MakeTablet();
    Settle(t);
    GameObject* canvas = GameObject::Create("Canvas", &stage->transform());
    canvas->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button", &canvas->transform());
    auto* rect = button->AddComponent<UiRect>();
    // Anchors from 0,0 to 1,1 stretch the button over the whole canvas, so the tap on card 5 is
    // sure to lie over it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    button->AddComponent<UiImage>();
    Frames(1);
    Tap(ScreenOf(Cards(t)[5]->finalPos));
    // The tap is aimed at the centre of a card, so only the button in front can be the reason that
    // nothing was chosen.
    EXPECT_TRUE(gc->lastScene.empty());
    EXPECT_TRUE(GUIController::Instance()->IsEventSystemActive());
}

}  // namespace
