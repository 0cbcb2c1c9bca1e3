/*
 * Turns a card between its faces, drops it on to the table and lifts it off again. The public
 * calls only set targets and flags; OnFrame does the moving, turning first and choosing the face
 * last so that it matches the new angle. Angle 0 shows the front and 180 the back, and a card with
 * isFixedAngle set is held to 0.
 */
#include "game/findsame/Card.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/json.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::Vec3;

namespace {
using engine::Clamp01;
constexpr float kDip = 0.15f;
}  // namespace

void Card::OnCreate() {
    // ShowOnScene invokes StartDrop by this name.
    RegisterMethod("StartDrop", [this] { StartDrop(); });
    RegisterMethod("HideFromScene", [this] { HideFromScene(); });
    isShowUp = false;
    if (!isFixedAngle) toAngle = angle = 180;
    ShowFacingSide();
}

void Card::ShowUp() {
    isShowUp = true;
    if (!isFixedAngle) toAngle = 0;
    lerp = 0.1f;
}

void Card::HideUp() {
    isShowUp = false;
    if (!isFixedAngle) toAngle = 180;
    lerp = 0.1f;
}

void Card::ShowOnScene(float t) {
    // The present position becomes the landing place, so the card must already stand there when
    // this is called.
    endPos = transform().position();
    endPosShifted = endPos - Vec3{0, kDip, 0};
    transform().SetPosition({endPos.x, kOffTableHeight, endPos.z});
    Invoke("StartDrop", t);
}

void Card::StartDrop() {
    // The drop and the lift share this clock, so each restarts it.
    hideTime = 0;
    isShowOnScene = true;
    isShowUp = true;
    isHideFromScene = false;
    if (!isFixedAngle) toAngle = 0;
    lerp = 0.1f;
}

void Card::HideFromScene() {
    isHideFromScene = true;
    isShowOnScene = false;
    hideTime = 0;
}

void Card::DescribeForDump(engine::Json& object) const {
    object["card"] = {{"up", isShowUp}, {"matched", isFixedAngle}, {"angle", angle}};
}

void Card::OnFrame() {
    StepTurn();
    StepMotion();
    ShowFacingSide();
}

void Card::StepTurn() {
    if (isFixedAngle) toAngle = 0;
    // The share covered grows by 0.01 a frame, so the turn gathers speed: from 180 towards 0 it
    // goes to 162, then 144.18. The clamp prevents overshooting once lerp passes 1.
    angle += (toAngle - angle) * Clamp01(lerp);
    lerp += 0.01f;
    if (std::fabs(angle - toAngle) < 1) angle = toAngle;
    transform().SetLocalEulerAngles({0, angle, 0});
}

void Card::StepMotion() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (isShowOnScene) {
        hideTime += dt;
        const float b = Clamp01(3 * hideTime), k = Clamp01(hideTime);
        // The aim rises from kDip below the landing place to the place itself in a third of a
        // second, while the pull k reaches 1 after a full second and sets the card exactly there.
        const Vec3 target = endPosShifted + (endPos - endPosShifted) * b;
        const Vec3 at = transform().position();
        transform().SetPosition(at + (target - at) * k);
    } else if (isHideFromScene) {
        hideTime += dt;
        const float k = Clamp01(hideTime);
        Vec3 at = transform().position();
        const float low = at.y - kDip;
        const float toY = low + (kOffTableHeight - low) * k;
        // The z step works out as (k - 1) * k: -0.25 in a frame at k = 0.5, and nothing at k = 1,
        // when y arrives at kOffTableHeight.
        const float toZ = (at.z - 1) + k;
        at.y += (toY - at.y) * k;
        at.z += (toZ - at.z) * k;
        transform().SetPosition(at);
    }
}

// Both faces lie in the card's plane: draw the one turned towards the viewer.
void Card::ShowFacingSide() {
    const bool frontShows = std::cos(angle * 3.14159265f / 180) >= 0;
    if (engine::SpriteDrawer* f = frontSide.get()) f->SetEnabled(frontShows);
    if (engine::SpriteDrawer* b = backSide.get()) b->SetEnabled(!frontShows);
}

}  // namespace game
