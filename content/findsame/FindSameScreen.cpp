#include "content/findsame/FindSameScreen.hpp"

#include "content/common/Build.hpp"
#include "content/findsame/FindSameArt.hpp"
#include "content/scenery/Scenery.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "game/findsame/Card.hpp"
#include "game/findsame/FindCardAnimal.hpp"
#include "game/findsame/FindTheSame.hpp"
#include "game/flow/TouchLocalController.hpp"

namespace content {

using namespace engine;

namespace {

// The table stands 2.7 units from the menu camera (it is at z = -10): the view there is about 3.1
// units high, so a card waiting at height 2 to drop in is just above its top edge.
constexpr float kTableZ = -7.3f;
constexpr Vec3 kCardsAt{0.3f, -0.1f, kTableZ};
constexpr Vec2 kCardSpacing{0.78f, 0.8f};
constexpr float kCardScale = 0.33f;  // a 256-pixel picture at 128 per unit is 2 units wide
constexpr int kCardsInLine = 4;
constexpr int kPictureSize = 256;
// The mascot stands on the grass left of the table, facing it; the spot's scale makes the character
// (scaled to 0.13 by its FindCardAnimal) about a unit long.
constexpr Vec3 kMascotAt{-1.4f, -1.0f, kTableZ - 0.1f};
constexpr float kMascotSpotScale = 2;
constexpr int kMascotVehicle = 14;  // the school bus

SpriteDrawer* Face(const std::string& name, GameObject& card, float z, int order) {
    GameObject* face = GameObject::Create(name, &card.transform());
    face->transform().SetLocalPosition({0, 0, z});
    auto* d = face->AddComponent<SpriteDrawer>();
    d->sortingOrder = order;
    return d;
}

void BuildCard(GameObject& root) {
    root.transform().SetLocalScale({kCardScale, kCardScale, kCardScale});
    auto* card = root.AddComponent<game::Card>();
    card->backSide = Face("BackSide", root, 0, 10);
    card->frontSide = Face("FrontSide", root, 0, 10);
    auto* hit = root.AddComponent<BoxCollider>();
    hit->size = {2, 2, 0.1f};
}

game::FindCardAnimal* BuildMascot(GameObject& screen) {
    GameObject* spot = GameObject::Create("Mascot", &screen.transform());
    spot->transform().SetLocalPosition(kMascotAt);
    spot->transform().SetLocalScale({kMascotSpotScale, kMascotSpotScale, 1});
    GameObject* vehicle = Resources::Create(VehicleTemplatePath(kMascotVehicle), &spot->transform());
    if (!vehicle) return nullptr;
    // The screen's touches find things by ray: a flat tap area would be looked for in another plane.
    for (BoxCollider2D* flat : vehicle->GetComponents<BoxCollider2D>()) flat->SetEnabled(false);
    auto* body = vehicle->AddComponent<BoxCollider>();
    body->size = {4, 2.6f, 0.2f};

    game::MyParticleSystem* bubbles = Bubbles("Bubbles", {}, false);
    bubbles->transform().SetParent(&screen.transform(), false);
    bubbles->transform().SetLocalPosition(kMascotAt + Vec3{0.45f, 0.6f, -0.05f});
    // The bubbles are made for a scene seen from 10 units away; the table is much nearer.
    bubbles->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    auto* mascot = vehicle->AddComponent<game::FindCardAnimal>();
    mascot->myParticleSystem = bubbles;
    mascot->blowParticles = bubbles->blowParticle;
    mascot->emmitRateRange = {0.05f, 0.25f};
    return mascot;
}

}  // namespace

void RegisterFindSameTemplates() {
    Resources::RegisterTemplate(kFindSameCardTemplate, BuildCard);
}

void BuildFindSameTable(GameObject& screen) {
    auto* touch = screen.AddComponent<game::TouchLocalController>();
    touch->planeInPoint = {0, 0, kTableZ};

    GameObject* table = GameObject::Create("Table", &screen.transform());
    table->transform().SetLocalPosition(kCardsAt);
    const float w = kCardSpacing.x * kCardsInLine + 0.34f, h = kCardSpacing.y + 2 * kCardScale + 0.34f;
    constexpr float kArtPerUnit = 200;
    ArtObject("TableTop", TableTopArt(w * kArtPerUnit, h * kArtPerUnit),
              {.position = {0, kCardSpacing.y / 2, 0.05f},
               .pixelsPerUnit = kArtPerUnit,
               .sortingOrder = 5,
               .parent = &table->transform()});
    GameObject* cards = GameObject::Create("Cards", &table->transform());

    auto* rules = screen.AddComponent<game::FindTheSame>();
    rules->backSide = Sprite::FromTexture(CardBackTexture(kPictureSize), {0.5f, 0.5f},
                                          game::FindTheSame::kPicturePixelsPerUnit);
    rules->cardsInLine = kCardsInLine;
    rules->cardSpacing = kCardSpacing;
    rules->cardsHolder = cards;
    rules->cardHolderTemplate = kFindSameCardTemplate;
    rules->touchLocalController = touch;
    rules->findCardAnimal = BuildMascot(screen);
}

}  // namespace content
