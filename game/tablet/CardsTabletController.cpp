/*
 * Builds one card per vehicle, lays the cards out in rows and turns a press near a card into the
 * start of that vehicle's play scene. The cards are made once, on the first frame, and every later
 * activation lays the same cards out again. A press picks the nearest card, stores the chosen
 * vehicle in GameController and then reaches load(), through the fade if there is a fade plane.
 * load() takes its vehicle from GameController, so that must be written before the fade starts.
 * Separately, each frame thins out the black plane until it can be switched off.
 */
#include "game/tablet/CardsTabletController.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/core/PlayLauncher.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/scenery/TouchReaction.hpp"
#include "game/sound/SoundController.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

// With neither a camera nor a screen height the aspect is 1, which makes LayOut choose the narrow
// arrangement.
float ScreenAspect() {
    if (engine::Camera* cam = engine::Camera::main()) return cam->aspect();
    return engine::Screen::height() > 0
               ? static_cast<float>(engine::Screen::width()) / engine::Screen::height()
               : 1.0f;
}

}  // namespace

void CardsTabletController::OnCreate() {
    TouchLocalController* touch = touchLocalController.get();
    engine::Drawer* plane = blackPlane.get();
    if (!touch || !plane) return;
    Vec3 corner = touch->GetTapOnPlane(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0},
        {0, 0, -1}, transform().position().z);
    // Twice the corner's coordinates spans a view centred on the origin, and the added 1 leaves a
    // margin on each side: a corner at (16, 9) gives a scale of (34, 20).
    plane->transform().SetLocalScale({(corner.x + 1) * 2, (corner.y + 1) * 2, 1});
}

void CardsTabletController::OnFirstFrame() {
    // The callback is stored in another object, so it holds a Ref and tests it instead of relying
    // on a bare this.
    engine::Ref<CardsTabletController> self(this);
    if (TouchLocalController* touch = touchLocalController.get())
        touch->startTouchCallback = [self](TouchData& d, Vec2 p) {
            if (self) self->CardPress(d, p);
        };
    GameController* gc = GameController::Instance();
    int count = gc ? gc->GetAnimalCount() : 0;
    // Slots are indexed by vehicle. One whose card could not be made stays null, so the other
    // indices still match, and every loop over cards has to test for null.
    cards.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Resources::Create(cardTemplate, &transform());
        TabletCard* card = go ? go->GetComponent<TabletCard>() : nullptr;
        if (!card) {
            engine::Log::Warning("the card template '" + cardTemplate + "' makes no CardData; vehicle " +
                                 std::to_string(i) + " has no card");
            if (go) engine::Destroy(go);
            continue;
        }
        card->levelID = i;
        // Named after its vehicle, so that scripts find each card in a dump.
        go->name = "Card_" + gc->GetAnimalName(i);
        cards[static_cast<size_t>(i)] = card;
        cardsByID[i] = card;
        card->SetMesh(false, false);
    }
    isEnable = true;
    LayOut();
}

// An activation before the first frame has no cards to place; OnFirstFrame sets isEnable and does
// that first layout itself.
void CardsTabletController::OnActivate() {
    if (isEnable) LayOut();
}

// Fills a first row of firstRow cards and then rows of l2, centring each on x = 0. An aspect of
// 4:3 takes the narrow values, 16:9 the wide ones.
void CardsTabletController::LayOut() {
    const bool narrow = ScreenAspect() < 1.6f;
    const float firstY = narrow ? 20 : 17;
    const int firstRow = narrow ? 4 : 5;
    lineStep = narrow ? Vec2{15, 12.5f} : Vec2{15.6f, 17};
    l2 = narrow ? 4 : 6;
    scale = narrow ? 13.5f : 16.5f;

    GameController* gc = GameController::Instance();
    const int total = static_cast<int>(cards.size());
    int row = 0, col = 0, rowSize = firstRow, lastRow = 0;
    for (int k = 0; k < total; ++k) {
        if (col >= rowSize) {
            rowSize = l2;
            ++row;
            col = 0;
            // Once the remaining cards fit in one row, their count replaces the row size for
            // centring. With 8 cards on a wide screen the first row runs from x = -31.2 to 31.2,
            // and the last 3 sit at -15.6, 0 and 15.6, before the random offsets.
            if (total - k <= rowSize) lastRow = total - k;
        }
        TabletCard* card = cards[static_cast<size_t>(k)].get();
        if (!card) {
            // A missing card still uses up its column, leaving a gap instead of shifting its
            // neighbours.
            ++col;
            continue;
        }
        const int width = lastRow > 0 ? lastRow : rowSize;
        float x = lineStep.x * (1 - width) * 0.5f + lineStep.x * col + (row == 2 && endShift ? 5.0f : 0.0f);
        float y = firstY - lineStep.y * row;
        x += 2 * engine::Random::Range(-0.15f, 0.15f);
        y += 2 * engine::Random::Range(-0.15f, 0.15f);
        engine::Transform& t = card->transform();
        t.SetLocalPosition({x, y, 0});
        t.SetLocalScale(Vec3{1, 1, 1} * (scale * 1.07f));
        t.SetLocalRotation(engine::Quat::AngleAxis(engine::Random::Range(-3.0f, 3.0f), {0, 0, 1}));
        // The world z is read here, so the card must already have been placed.
        card->ShootMeFrom({32, -27, t.position().z}, {10, 10, 10}, book.get());
        if (engine::MeshDrawer* b = card->background.get(); b && gc)
            b->materialInstance().SetMainTexture(gc->GetAnimalImage(card->levelID));
        card->SetMesh(false, false);
        ++col;
    }
}

void CardsTabletController::CardPress(TouchData&, Vec2 pos) {
    if (!engine::UiEventDispatcher::current() || engine::UiEventDispatcher::IsPointerOverUi()) return;
    TouchLocalController* touch = touchLocalController.get();
    if (!touch) return;
    Vec3 tap = touch->GetScreenToSceneCoord({pos.x, pos.y, 0});
    TabletCard* best = nullptr;
    // The search starts at the limit, so a press farther than that from every card selects
    // nothing. Distances stay squared on both sides, which spares the root.
    float bestSq = kMaxPressDistanceSq;
    for (auto& ref : cards) {
        TabletCard* card = ref.get();
        if (!card) continue;
        Vec2 d = card->transform().position().xy() - tap.xy();
        float sq = Vec2::Dot(d, d);
        // Strictly nearer only: on a tie the card first in vehicle order stays.
        if (sq < bestSq) {
            bestSq = sq;
            best = card;
        }
    }
    if (!best) return;
    // A second card while the first one's transition runs: dropped before it switches anything off.
    if (TransitionGate::Running()) return;
    // The chosen card jumps at once, before the fade covers it; the click is its sound.
    if (auto* jump = best->gameObject().GetComponent<TouchReaction>())
        jump->React(best->transform().position(), false);
    if (SoundController* s = SoundController::Instance()) s->PlayClick();
    if (GUIController* gui = GUIController::Instance()) gui->SetEventSystemActive(false);
    cachedSceneID = best->levelID;
    GameController* gc = GameController::Instance();
    if (!gc) return;
    bool known = cachedSceneID >= 0 && cachedSceneID < gc->GetAnimalCount();
    // An index outside the vehicle list gives a null vehicle, which load() treats like one without
    // a play scene.
    gc->lastTappedCardAnimal =
        known ? gc->puzzlesForAnimal[static_cast<size_t>(cachedSceneID)].vehicleTemplate : nullptr;
    Animal* animal = gc->lastTappedCardAnimal.get();
    gc->lastScene = animal ? animal->gameRelated : std::string();
    engine::Ref<CardsTabletController> self(this);
    if (gc->fadePlane)
        TransitionGate::StartFade(TransitionGate::FadeMove::In, [self] {
            if (self) self->load();
        });
    else
        load();
}

// Runs once the fade-in is done, or directly from CardPress when there is no fade plane. Input is
// still off at this point, so the early return has to switch it on again.
void CardsTabletController::load() {
    GameController* gc = GameController::Instance();
    Animal* animal = gc ? gc->lastTappedCardAnimal.get() : nullptr;
    if (!animal || animal->gameRelated.empty()) {
        // A vehicle without a play scene must not leave the child before a covered, deaf screen.
        engine::Log::Warning("vehicle " + std::to_string(cachedSceneID) +
                             " has no play scene; back to the cards");
        if (GUIController* gui = GUIController::Instance()) gui->SetEventSystemActive(true);
        if (gc) TransitionGate::Fade(TransitionGate::FadeMove::Out);
        return;
    }
    GUIController* gui = GUIController::Instance();
    if (auto* menu = gui ? dynamic_cast<PlayLauncher*>(gui->GetMenu(MenuListID::MAIN)) : nullptr)
        menu->PlayPressNoFade(animal->gameRelated);
}

void CardsTabletController::OnFrame() {
    engine::Drawer* plane = blackPlane.get();
    if (!plane || !plane->gameObject().activeSelf()) return;
    engine::Material& m = plane->materialInstance();
    engine::Color c = m.color();
    // Each frame keeps 85% of the alpha, whatever the frame time. From 1 it falls to 0.01 or below
    // after 29 frames; the cut-off is needed because the alpha only approaches zero.
    c.a += (0 - c.a) * 0.15f;
    m.SetColor(c);
    if (c.a <= 0.01f) plane->gameObject().SetActive(false);
}

}  // namespace game
