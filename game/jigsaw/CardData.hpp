// One vehicle card: a picture card that flies into place out of a hook (the tablet's book), zooms to the
// middle of the view and turns into its jigsaw. Its motions are independent flags: zoom wins over
// following the hook, following over the fly-in; the zoom and the fly-in never end by themselves.
#pragma once

#include <memory>

#include "engine/anim/animation_player.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/TabletCard.hpp"

namespace game {

class PuzzleMenuHolder;

class CardData : public TabletCard {
    ENGINE_COMPONENT(CardData)
  public:
    // Its own mesh drawer (`background`) shows the picture (plain form) or the baked jigsaw (puzzle form).
    float zoomInFactor = 0.1f;
    float zoomInZ = -20;
    bool isShoot = false;
    engine::Quat finalRotate;
    engine::Vec3 finalScale{1, 1, 1};
    engine::Vec3 finalPos;
    float delay = 1;
    float lerp = 0.035f;
    engine::Ref<engine::GameObject> hooked;
    std::shared_ptr<engine::Mesh> puzzleMesh;
    engine::Ref<PuzzleMenuHolder> puzzleMenuHolder;
    engine::Ref<engine::AnimationPlayer> cardBaseAnim;
    std::shared_ptr<engine::Material> openPuzzleMat;
    std::shared_ptr<engine::Material> mainMaterial;
    engine::Vec3 zoomTo;
    engine::Vec3 zoomAditionalLerp{0, 0, 0.1f};
    engine::Quat zoomAngle = engine::Quat::Identity();
    bool isZoomStart = false;
    int lastCachedPuzzleOpen = -1;

    CardData();

    bool IsUnlocked() const { return isUnlocked_; }
    void IsUnlocked(bool unlocked) { isUnlocked_ = unlocked; }

    // Records the current pose as the target, jumps to from at startScale and follows hooked until the
    // launch, which comes sooner the farther the target is.
    void ShootMeFrom(engine::Vec3 from, engine::Vec3 startScale, engine::GameObject* hookedTo) override;
    void Shoot();
    void RunZoomToMe();
    void RunZoomOutOfMe();
    void ZoomOutStart();
    void ZoomOutStart2();
    void PlayBlowAnim();
    void DisableAllAction();
    // The plain picture (false) or the jigsaw (true, always asked with alwaysBuildLockMesh true).
    void SetMesh(bool isPuzzleMesh, bool alwaysBuildLockMesh) override;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    // The board's pieces merged into one mesh for the puzzle form, each piece's look in its vertex
    // colours (CardPuzzleBake.cpp); none when the board has no pieces.
    std::shared_ptr<engine::Mesh> BakePuzzleMesh();
    void ShowWithMaterial(const std::shared_ptr<engine::Material>& material);

    bool isUnlocked_ = true;
};

}  // namespace game
