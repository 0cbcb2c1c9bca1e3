// One jigsaw piece on a board: it shows its own cell of the vehicle picture, flies between its home in
// the picture and a scattered spot, and when tapped lifts, wobbles and turns over while a small burst
// plays, regains its colour and flies back home. CuttedPart is the variant whose mesh already carries
// its texture coordinates.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/curve.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/component.hpp"

namespace game {

class BuildedPuzzleHolder;
class TouchLocalController;

class PuzzlePart : public engine::Component {
    ENGINE_COMPONENT(PuzzlePart)
  public:
    // Edge shapes: 0 flat (the picture's edge), 1 a knob, -1 a socket. In a request to PuzzleLevel, 9 in
    // up or right means any shape but flat.
    struct PuzzleSides {
        int left = 0, up = 0, right = 0, bottom = 0;
        bool operator==(const PuzzleSides&) const = default;
    };
    using ShootEndCallBack = std::function<void(PuzzlePart*)>;

    // Normal colour of the piece's material parameters.
    static constexpr float kNormalHue = 0, kNormalBrightness = 0, kNormalSaturation = 1, kNormalContrast = 1;

    PuzzleSides sides;  // setting of the template
    engine::Ref<engine::MeshDrawer> myRenderer;
    ShootEndCallBack shootEndCallBack;
    float angle = 0;
    float shootTime = 0;
    engine::Vec3 shootFrom, shootTo;
    float speed = 0.15f;
    float unlockingTime = 0;
    bool unlocking = false;
    engine::AnimationCurve unlockRotateCurve;  // turn about y (degrees) over the uncover time
    float puzzleChangeColorThreshold = 1;
    std::string uncoverEffectTemplate;  // a template path; given by the jigsaw level
    engine::Ref<engine::ParticleEffect> uncoverEffect;
    engine::Ref<BuildedPuzzleHolder> hookedBlock;
    engine::Vec3 hookedPos;
    engine::Vec3 rndHoock;
    int sceneID = 0;
    float borderShift = 0;
    bool isHook = true;
    bool wasUncovered = false;
    float hookedTime = 1;
    float unlockZDstDefault = -1;
    float unlockZDst = -1;
    bool isGamePuzzle = false;
    // Set by the scatter form: the half extents (world, about the view's centre line) the piece's centre
    // keeps within, so that the whole piece stays in view even lifted nearer the viewer, turned and wobbling
    // while it is uncovered; its drift then stays inside them too.
    engine::Vec2 viewRoom{kNoRoomLimit, kNoRoomLimit};

    static constexpr int kMaxUncoverParticles = 10;
    static constexpr float kNoRoomLimit = 1e6f;

    const PuzzleSides& puzzleSides() const { return sides; }
    bool isUnlocked() const { return isUnlocked_; }
    bool isShooted() const { return isShooted_; }

    // Maps the unit square of the piece's mesh onto cell gridPos of a gridSize grid laid over the
    // picture inside a margin of border; knobs outside the square show the neighbours' picture.
    virtual void CalculateUV(engine::Vec2 gridSize, engine::Vec2 gridPos, float border);
    void PlacePuzzleTo(engine::Vec3 placedPos);
    // Flight form: from -> (to.x, to.y, 0); a piece still unlocked does not fly and calls back at once.
    void ShootMe(engine::Vec3 from, engine::Vec3 to, float speed, ShootEndCallBack callBack);
    // Scatter form: outwards from home to a spot inside the screen, clear of its edges and of the
    // bottom-left corner.
    void ShootMe(float radius, TouchLocalController* touchLocalController, bool isGameOnly);
    void UncoverMe();
    // How far the piece reaches from its centre in the world at any turn about the view axis: its mesh's
    // farthest point (knobs included) at its world scale.
    float Reach() const;
    // The local depth nearest the viewer an uncover can take the piece to: the deepest lift it draws,
    // then the flight home's lift.
    float NearestLiftZ() const { return unlockZDstDefault - kUnlockZSpread - kHomeLift; }

    // The scatter form's horizontal factor: whole screen widths per height (1 at 16:9, 2 at 21:9).
    static int ScatterFactor(int screenWidth, int screenHeight);
    // Where a scattered piece lands: (x, y) clamped to [-X, X] x [-Y, Y], then pushed up out of the
    // bottom-left corner area.
    static engine::Vec2 KeepOnScreen(engine::Vec2 p, float X, float Y);
    // The bottom-left area kept free of scattered pieces (the back button's corner), world units.
    static constexpr float kFreeCornerWidth = 6.7f, kFreeCornerHeight = 3.7f;
    // The spread of the uncover's lift about unlockZDstDefault, and the flight home's lift (local depth).
    static constexpr float kUnlockZSpread = 0.25f, kHomeLift = 0.5f;

    // Dumps tell whether the piece was uncovered, so outside scripts can see the jigsaw's progress.
    void DescribeForDump(engine::Json& object) const override;

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void SetColour(float hue, float brightness, float saturation, float contrast);

    bool isShooted_ = false;
    bool isUnlocked_ = true;
};

// A piece whose mesh comes with its own texture coordinates and its renderer with the template.
class CuttedPart : public PuzzlePart {
    ENGINE_COMPONENT(CuttedPart)
  public:
    void CalculateUV(engine::Vec2, engine::Vec2, float) override {}

  protected:
    void OnCreate() override {}
};

}  // namespace game
