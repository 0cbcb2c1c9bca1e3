#include "content/menu/CardTablet.hpp"

#include <algorithm>
#include <memory>

#include "content/common/Build.hpp"
#include "content/menu/MenuArt.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/time/time.hpp"
#include "game/cards/CardData.hpp"
#include "game/cards/CardsTabletController.hpp"
#include "game/cards/MenuCardsBook.hpp"
#include "game/cards/PuzzleMenuHolder.hpp"
#include "game/flow/Curtain.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/MainMenuLevel.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/input/TouchLocalController.hpp"

namespace content {

using namespace engine;

namespace {

// Draw orders on the cards' plane: the veil under the book, the book under the cards.
constexpr int kVeilOrder = 20, kBookOrder = 30, kCardOrder = 40;

// Where the book's carrier rests and where it comes in from (world x; the book hangs 32.5 units to its
// right). The book is sent once the carrier is left of the book's threshold, 0.6, and twirls about one
// turn as it is let go.
constexpr float kCarrierRestX = 0.4f, kCarrierStartX = 24;
constexpr Vec3 kBookOffset{32.5f, -24, -0.5f};

// Brings the book's carrier in from the right at every showing of the tablet.
class BookCarrier : public Component {
    ENGINE_COMPONENT(BookCarrier)
  public:
    float startX = kCarrierStartX, restX = kCarrierRestX;
    float rate = 0.12f;    // fraction of the way per 60th of a second
    Ref<GameObject> book;  // comes back upright at every showing, however it twirled the last time

  protected:
    void OnActivate() override {
        SetX(startX);
        if (GameObject* b = book.get()) b->transform().SetRotation(Quat::Identity());
    }
    void OnFrame() override {
        float x = transform().localPosition().x;
        SetX(x + (restX - x) * std::min(1.0f, rate * static_cast<float>(Time::deltaTime() * 60)));
    }

  private:
    void SetX(float x) {
        Vec3 p = transform().localPosition();
        transform().SetLocalPosition({x, p.y, p.z});
    }
};

// Coming back from a play scene the curtain is still closed: open it over the cards.
class CurtainOpener : public Component {
    ENGINE_COMPONENT(CurtainOpener)
  protected:
    void OnActivate() override { game::TransitionGate::MoveCurtain(game::TransitionGate::CurtainMove::Open); }
};

// A square of the given side centred on the origin, with the picture's uvs.
std::shared_ptr<Mesh> Square(float side) {
    auto mesh = std::make_shared<Mesh>();
    float h = side / 2;
    mesh->AddQuad({-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0});
    return mesh;
}

void BuildCard(GameObject& root) {
    auto* picture = root.AddComponent<MeshDrawer>();
    picture->mesh = Square(kCardSide);
    picture->material = std::make_shared<Material>("CardPuzzle");
    picture->sortingOrder = kCardOrder;
    auto* card = root.AddComponent<game::CardData>();
    card->background = picture;
    card->openPuzzleMat = std::make_shared<Material>("CardPicture");
    card->cardBaseAnim = root.AddComponent<AnimationPlayer>();
    // The card's jigsaw board: its animated frame and the holder the built pieces go back into.
    GameObject* boardGo = GameObject::Create("PuzzleMenuHolder", &root.transform());
    auto* board = boardGo->AddComponent<game::PuzzleMenuHolder>();
    GameObject* animated = GameObject::Create("Board", &boardGo->transform());
    board->myAnim = animated->AddComponent<AnimationPlayer>();
    GameObject* holder = GameObject::Create("BuildedPuzzleHolder", &animated->transform());
    board->buildedPuzzleHolder = holder->AddComponent<game::BuildedPuzzleHolder>();
    board->puzzles = holder;
    card->puzzleMenuHolder = board;
}

}  // namespace

void RegisterCardTemplate() {
    Resources::RegisterTemplate(kCardTemplate, BuildCard);
}

void BuildCardTablet(GameObject* screen) {
    screen->AddComponent<CurtainOpener>();
    GameObject* tabletGo = GameObject::Create("CardsTablet", &screen->transform());
    tabletGo->transform().SetLocalPosition({0, 0, kTabletDepth});
    auto* touch = tabletGo->AddComponent<game::TouchLocalController>();
    touch->planeInPoint = {0, 0, kTabletDepth};

    // A soft veil over the menu scenery, clearing as the cards come in.
    GameObject* veil = GameObject::Create("Veil", &tabletGo->transform());
    auto* veilDrawer = veil->AddComponent<MeshDrawer>();
    veilDrawer->mesh = Square(1);
    veilDrawer->material = std::make_shared<Material>("Veil");
    veilDrawer->material->SetColor(Color{1, 0.97f, 0.9f, 0.85f});
    veilDrawer->sortingOrder = kVeilOrder;

    GameObject* carrier = GameObject::Create("BookCarrier", &tabletGo->transform());
    auto* carrying = carrier->AddComponent<BookCarrier>();
    GameObject* bookGo = ArtObject("Book", CardBookArt(),
                                   {.position = kBookOffset,
                                    .pixelsPerUnit = 66,
                                    .sortingOrder = kBookOrder,
                                    .parent = &carrier->transform()});
    carrying->book = bookGo;
    auto* book = bookGo->AddComponent<game::MenuCardsBook>();
    book->delay = 0.55f;
    book->kidsShader = "Kids";
    book->transparentShader = "KidsTransparent";

    auto* tablet = tabletGo->AddComponent<game::CardsTabletController>();
    tablet->cardTemplate = kCardTemplate;
    tablet->touchLocalController = touch;
    tablet->blackPlane = veilDrawer;
    tablet->book = bookGo;
    if (game::MainMenuLevel* level = screen->GetComponentInParent<game::MainMenuLevel>())
        level->_cardsTabletController = tablet;
}

}  // namespace content
