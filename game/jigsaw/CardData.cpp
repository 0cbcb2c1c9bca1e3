/*
 * Moves a card by closing a fraction of the remaining gap each frame, and switches its one mesh
 * drawer between picture and jigsaw. Timed steps are chained by name through Invoke: RunZoomToMe
 * leads to PlayBlowAnim, RunZoomOutOfMe to ZoomOutStart and then ZoomOutStart2, and ShootMeFrom to
 * Shoot. ShootMeFrom records the pose that both the fly-in and the zoom-out aim for, so a card
 * that is to return to its place needs that call first.
 */
#include "game/jigsaw/CardData.hpp"

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/time/time.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"

namespace game {

using engine::Quat;
using engine::Vec3;

namespace {

using engine::Clamp01;

void ResetPose(engine::Transform& t, bool scaleToo) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(Quat::Identity());
    if (scaleToo) t.SetLocalScale({1, 1, 1});
}

}  // namespace

CardData::CardData() {
    RegisterMethod("Shoot", [this] { Shoot(); });
    RegisterMethod("PlayBlowAnim", [this] { PlayBlowAnim(); });
    RegisterMethod("ZoomOutStart", [this] { ZoomOutStart(); });
    RegisterMethod("ZoomOutStart2", [this] { ZoomOutStart2(); });
}

void CardData::OnCreate() {
    // Keeps the drawer's starting material, which the puzzle form puts back after the plain form
    // may have swapped in openPuzzleMat.
    if (engine::MeshDrawer* b = background.get()) mainMaterial = b->material;
    finalScale = transform().localScale();
}

void CardData::ShootMeFrom(Vec3 from, Vec3 startScale, engine::GameObject* hookedTo) {
    engine::Transform& t = transform();
    // The target is read before the card is moved to its start, since the same transform holds
    // both.
    finalScale = t.localScale();
    finalPos = t.position();
    finalRotate = t.rotation();
    t.SetLocalScale(startScale);
    t.SetPosition(from);
    t.SetRotation(Quat::Identity());
    isZoomStart = false;
    hooked = hookedTo;
    isShoot = false;
    PuzzleMenuHolder* board = puzzleMenuHolder.get();
    if (board)
        if (engine::AnimationPlayer* anim = board->myAnim.get()) anim->Stop();
    // Far cards leave first; beyond about 71 units they leave at once.
    Vec3 d = finalPos - from;
    // The squared distance shortens the wait: at 30 units, 900 / 11250 = 0.08 leaves 0.37 seconds;
    // at 75 units, 0.45 - 0.5 is negative and becomes 0.
    delay = std::max(0.0f, 0.45f - Vec3::Dot(d, d) / 11250.0f);
    Invoke("Shoot", delay);
    if (board)
        if (auto* holder = board->buildedPuzzleHolder.get()) ResetPose(holder->transform(), false);
}

void CardData::Shoot() {
    // Takes the hook's x and y one last time, keeping the card's own depth, so the flight starts
    // where the hook is now. Clearing hooked then lets OnFrame reach its isShoot branch.
    if (engine::GameObject* h = hooked.get()) {
        Vec3 p = h->transform().position();
        transform().SetPosition({p.x, p.y, transform().position().z});
    }
    hooked = nullptr;
    isShoot = true;
}

void CardData::OnFrame() {
    engine::Transform& t = transform();
    if (isZoomStart) {
        float k = engine::FrameSixtieths(engine::Time::deltaTime());
        // With k = 1, zoomInFactor 0.1 and an extra 0.1 on z, the card closes 10% of the gap in x
        // and y but 20% in z.
        float s = zoomInFactor * k;
        Vec3 p = t.localPosition();
        p.x += (zoomTo.x - p.x) * Clamp01(s + zoomAditionalLerp.x);
        p.y += (zoomTo.y - p.y) * Clamp01(s + zoomAditionalLerp.y);
        p.z += (zoomTo.z - p.z) * Clamp01(s + zoomAditionalLerp.z);
        t.SetLocalPosition(p);
        t.SetLocalRotation(Quat::Slerp(t.localRotation(), zoomAngle, s));
        t.SetLocalScale(Vec3::Lerp(t.localScale(), finalScale, Clamp01(s * k)));
    } else if (engine::GameObject* h = hooked.get()) {
        Vec3 p = h->transform().position();
        t.SetPosition({p.x, p.y, t.position().z});
    } else if (isShoot) {
        float s = lerp * engine::FrameSixtieths(engine::Time::smoothDeltaTime());
        // Position closes at twice the rate of scale: with lerp 0.035 and a frame factor of 1,
        // that is 7% of the gap against 3.5%.
        t.SetPosition(Vec3::Lerp(t.position(), finalPos, Clamp01(2 * s)));
        t.SetLocalScale(Vec3::Lerp(t.localScale(), finalScale, Clamp01(s)));
        t.SetRotation(Quat::LerpUnclamped(t.rotation(), finalRotate, s));
    }
}

void CardData::RunZoomToMe() {
    SetMesh(true, true);
    zoomInFactor = 0.1f;
    zoomAditionalLerp = {0, 0, 0.1f};
    zoomTo = {0, 0, zoomInZ};
    isZoomStart = true;
    // Has to come before the Invoke below, which it would otherwise drop together with the older
    // calls.
    CancelInvoke();
    Invoke("PlayBlowAnim", 0.35);
    transform().SetAsLastSibling();
    if (PuzzleMenuHolder* board = puzzleMenuHolder.get())
        if (engine::AnimationPlayer* anim = board->myAnim.get()) anim->Play("PuzzleCentered");
    zoomAngle = Quat::Identity();
    // GUI events stay off while the card zooms; CardsPuzzle::EnablePieceTaps turns them on again.
    if (GUIController* gui = GUIController::Instance()) gui->SetEventSystemActive(false);
}

void CardData::PlayBlowAnim() {
    if (engine::MeshDrawer* b = background.get()) b->SetEnabled(false);
    if (PuzzleMenuHolder* board = puzzleMenuHolder.get()) board->BlowUpPuzzle();
}

void CardData::RunZoomOutOfMe() {
    if (PuzzleMenuHolder* board = puzzleMenuHolder.get()) board->GroupUpPuzzle();
    Invoke("ZoomOutStart", 0.75);
}

void CardData::ZoomOutStart() {
    zoomInFactor = 0.03f;
    zoomAditionalLerp = {0.05f, 0.05f, 0.05f};
    zoomAngle = finalRotate;
    // The first stage aims at the current depth, so the card moves only in x and y until
    // ZoomOutStart2 sets the full finalPos half a second later.
    zoomTo = {finalPos.x, finalPos.y, transform().localPosition().z};
    isZoomStart = true;
    CancelInvoke();
    Invoke("ZoomOutStart2", 0.5);
}

void CardData::ZoomOutStart2() {
    PuzzleMenuHolder* board = puzzleMenuHolder.get();
    engine::AnimationPlayer* anim = board ? board->myAnim.get() : nullptr;
    if (anim) anim->Stop();
    zoomAditionalLerp = {0.05f, 0.05f, 0.05f};
    zoomTo = finalPos;
    zoomInFactor = 0.1f;
    if (anim) ResetPose(anim->transform(), true);
    if (board)
        if (auto* holder = board->buildedPuzzleHolder.get()) ResetPose(holder->transform(), false);
    SetMesh(false, true);
}

// Freezes the card where it is: with these three cleared, OnFrame has no branch to run. Calls
// already scheduled with Invoke still arrive.
void CardData::DisableAllAction() {
    isZoomStart = false;
    hooked = nullptr;
    isShoot = false;
}

void CardData::SetMesh(bool isPuzzleMesh, bool /*alwaysBuildLockMesh*/) {
    PuzzleMenuHolder* board = puzzleMenuHolder.get();
    if (!isPuzzleMesh) {
        IsUnlocked(true);
        // A held puzzleMesh marks a card coming from the puzzle form. Only then does it take over
        // the pose of the board's first child, which must be read before DestroyGrid below.
        if (puzzleMesh) {
            puzzleMesh = nullptr;
            if (board && board->transform().childCount() > 0) {
                engine::Transform* first = board->transform().GetChild(0);
                transform().SetRotation(first->rotation());
                transform().SetPosition(first->position());
            }
        }
        if (board) board->DestroyGrid();
        ShowWithMaterial(openPuzzleMat);
        return;
    }
    IsUnlocked(false);
    PlayerInfo* player = PlayerInfo::Instance();
    int unlocked = player ? player->UnlockedPuzzlesCount(levelID) : 0;
    if (board) board->RebuildPuzzle();
    // An unchanged count skips the bake, so the rebuilt pieces are hidden here; otherwise
    // BakePuzzleMesh hides them itself. The starting value of -1 makes the first call bake even
    // when nothing is unlocked.
    if (unlocked == lastCachedPuzzleOpen) {
        if (board)
            for (auto& [piece, home] : board->puzzlePlacePos)
                if (piece) piece->SetActive(false);
    } else {
        lastCachedPuzzleOpen = unlocked;
        puzzleMesh = BakePuzzleMesh();
    }
    if (engine::MeshDrawer* b = background.get(); b && puzzleMesh) b->mesh = puzzleMesh;
    ShowWithMaterial(mainMaterial);
}

void CardData::ShowWithMaterial(const std::shared_ptr<engine::Material>& material) {
    engine::MeshDrawer* b = background.get();
    if (!b) return;
    // The picture is read before the material is replaced and set again afterwards, so the card
    // keeps it whichever material it is shown with.
    std::shared_ptr<engine::Texture> picture = b->drawMaterial().mainTexture();
    if (material) b->material = material;
    b->materialInstance().SetMainTexture(std::move(picture));
    b->SetEnabled(true);
}

}  // namespace game
