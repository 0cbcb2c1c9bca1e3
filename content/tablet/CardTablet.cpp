#include "content/tablet/CardTablet.hpp"

#include <algorithm>
#include <memory>

#include "content/art/MenuArt.hpp"
#include "content/common/Build.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/jigsaw/CardData.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"
#include "game/menu/MainMenuLevel.hpp"
#include "game/scenery/TouchReaction.hpp"
#include "game/tablet/BookCarrier.hpp"
#include "game/tablet/CardsTabletController.hpp"
#include "game/tablet/CurtainOpener.hpp"
#include "game/tablet/MenuCardsBook.hpp"

namespace content {

using namespace engine;

namespace {

// Draw orders on the cards' plane: the veil under the book, the book under the cards.
constexpr int kVeilOrder = 20, kBookOrder = 30, kCardOrder = 40;

// Where the book hangs from its carrier before the carrier puts it in the screen's corner.
constexpr Vec3 kBookOffset{32.5f, -24, -0.5f};
constexpr float kBookPixelsPerUnit = 100;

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
    // The tablet makes the chosen card jump (its click is the sound).
    auto* jump = root.AddComponent<game::TouchReaction>();
    jump->kind = game::TouchReaction::Kind::Bounce;
    jump->amount = 0.18f;
    jump->byReactor = false;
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
    screen->AddComponent<game::CurtainOpener>();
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
    auto* carrying = carrier->AddComponent<game::BookCarrier>();
    // Small enough that, turning as it is let go, it stays in the corner the cards leave free at 4:3.
    std::shared_ptr<Art> bookArt = CardBookArt();
    GameObject* bookGo = ArtObject("Book", bookArt,
                                   {.position = kBookOffset,
                                    .pixelsPerUnit = kBookPixelsPerUnit,
                                    .sortingOrder = kBookOrder,
                                    .parent = &carrier->transform()});
    carrying->book = bookGo;
    Vec2 lowerLeft, bookSize;
    bookArt->Box(lowerLeft, bookSize);
    carrying->bookReach = bookSize.Length() / kBookPixelsPerUnit / 2;
    // Answers a touch of its own (a bounce: it turns as it drifts, so its scale is free).
    bookGo->AddComponent<game::TouchReaction>()->kind = game::TouchReaction::Kind::Bounce;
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
