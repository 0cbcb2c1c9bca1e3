/*
 * Registers the template of the curtain that closes over the screen between views. Panel builds
 * one half and returns its CurtainAnim; the root's Curtain component collects the two, left first,
 * and also gets the HideAnimal of the vehicle that peeks out. Panels and vehicle all start at
 * their hidden positions, so a fresh copy leaves the screen uncovered.
 */
#include "content/flow/CurtainTemplate.hpp"

#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/scene/resources.hpp"
#include "game/flow/Curtain.hpp"
#include "game/flow/HideAnimal.hpp"
#include "game/flow/TouchLocalController.hpp"

namespace content {

using namespace engine;

namespace {

// Panel size in canvas units: each covers half of even a very wide screen.
constexpr float kPanelW = 1500, kPanelH = 1400;

game::CurtainAnim* Panel(Transform* parent, CurtainSide side) {
    bool left = side == CurtainSide::Left;
    UiImage* img = Image(left ? "CurtainLeft" : "CurtainRight", parent, CurtainPieceArt(side));
    img->preserveAspect = false;
    // The pivot is the panel's inner edge, so at local x = 0 the left panel spans -1500 to 0 and
    // the right one 0 to 1500, and they meet in the middle without overlapping.
    Rect(&img->gameObject(), {.pivot = {left ? 1.0f : 0.0f, 0.5f}, .sizeDelta = {kPanelW, kPanelH}});
    auto* anim = img->gameObject().AddComponent<game::CurtainAnim>();
    anim->showLocalPoint = {0, 0, 0};
    // Farther out than the panel is wide: the left inner edge rests at -1700, so the panel spans
    // -3200 to -1700.
    anim->hideLocalPoint = {left ? -1700.0f : 1700.0f, 0, 0};
    anim->speed = 48;
    img->transform().SetLocalPosition(anim->hideLocalPoint);
    return anim;
}

}  // namespace

void RegisterCurtainTemplate() {
    Resources::RegisterTemplate(kCurtainTemplate, [](GameObject& root) {
        // Order 500 lies between the countdown's 40 and the fade planes' 1000.
        AddCanvas(root, 500);
        FillParent(&root);
        auto* curtain = root.AddComponent<game::Curtain>();
        curtain->curtainAnims.push_back(Panel(&root.transform(), CurtainSide::Left));
        curtain->curtainAnims.push_back(Panel(&root.transform(), CurtainSide::Right));

        // The peeking vehicle: in front of the panels near the bottom, gliding in from the left.
        UiImage* peek = Image("PeekingVehicle", &root.transform(), VehicleArt(8));
        Place(&peek->gameObject(), {.anchor = {0.5f, 0}, .position = {0, 190}, .size = {480, 312}});
        auto* hide = peek->gameObject().AddComponent<game::HideAnimal>();
        hide->showLocalPoint = {0, 0, 0};
        hide->hideLocalPoint = {-2600, 0, 0};
        hide->hideShiftLocalPoint = {260, 0, 0};
        hide->touchLocalController = peek->gameObject().AddComponent<game::TouchLocalController>();
        // The state, the flag and the position set below all describe a hidden vehicle; change
        // them together, or it starts out contradicting itself.
        hide->state = game::HideAnimal::State::HIDE;
        hide->isShowing = false;
        peek->transform().SetLocalPosition(hide->hideLocalPoint);
        // The tap target the tracker finds: a child of the vehicle.
        UiImage* tapArea = Image("TapArea", &peek->transform(), nullptr, Color::Clear());
        // Fully transparent, yet it covers the vehicle's whole rectangle, so taps need not hit the
        // drawn shape.
        FillParent(&tapArea->gameObject());
        peek->gameObject().SetActive(false);
        curtain->hideAnimal = hide;
    });
}

}  // namespace content
