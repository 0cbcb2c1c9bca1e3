/*
 * Builds a board of interlocking pieces and takes it through scatter and regroup. BuildPuzzle
 * fills puzzleGrid, used to match neighbouring edges, and puzzlePlacePos, the list of pieces and
 * homes that the later steps walk. BlowUpPuzzle schedules SplitPuzzle, where each piece picks a
 * landing spot before the spots are corrected as a group; GroupUpPuzzle sends the pieces home and
 * counts their callbacks. The pieces fly by themselves, frame by frame, towards the targets set
 * here. References to them can go stale, so they are resolved with get() and skipped when null.
 */
#include "game/jigsaw/PuzzleMenuHolder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/jigsaw/PuzzleLevel.hpp"
#include "game/jigsaw/ScatterSpread.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

PuzzleMenuHolder::PuzzleMenuHolder() {
    // BlowUpPuzzle passes this same name to Invoke, so the two strings must match.
    RegisterMethod("SplitPuzzle", [this] { SplitPuzzle(); });
}

void PuzzleMenuHolder::OnCreate() {
    if (!touchLocalController) touchLocalController = gameObject().GetComponent<TouchLocalController>();
}

// The larger quotient wins, so the grid fills the area inside the margin on both axes and may run
// over on one. An area of 3 x 3 cut 2 x 3 with border 0.1 gives max(1.5, 1) * 0.8 = 1.2: the
// columns span 2.4, the rows 3.6.
float PuzzleMenuHolder::CellSize(Vec2 area, float gx, float gy, float border) {
    return std::max(area.x / gx, area.y / gy) * (1 - 2 * border);
}

std::vector<PuzzlePart*> PuzzleMenuHolder::Pieces() const {
    std::vector<PuzzlePart*> out;
    for (const auto& [piece, home] : puzzlePlacePos)
        if (engine::GameObject* go = piece.get())
            if (auto* part = go->GetComponent<PuzzlePart>()) out.push_back(part);
    return out;
}

void PuzzleMenuHolder::BuildPuzzle(Vec2 size, int borderShift, float unlockZDst) {
    PuzzleLevel* level = PuzzleLevel::Instance();
    const Vec2 area = level ? level->defaultGridSize : Vec2{3, 3};
    // The old pieces go before the level is checked, so without a level the board ends up empty.
    DestroyGrid();
    // Sizes are truncated and raised to at least 2: {3.9, 1} becomes 3 columns by 2 rows.
    const int columns = std::max(static_cast<int>(size.x), 2), rows = std::max(static_cast<int>(size.y), 2);
    const float gx = static_cast<float>(columns), gy = static_cast<float>(rows);
    gridSize = {gx, gy};
    if (!level) return;
    const float s = CellSize(area, gx, gy, puzzlePartBorder);
    engine::Transform* parent = puzzles ? &puzzles->transform() : &transform();
    puzzleGrid.assign(static_cast<size_t>(columns),
                      std::vector<engine::Ref<PuzzlePart>>(static_cast<size_t>(rows)));
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            PuzzlePart::PuzzleSides sides;
            PuzzlePart* leftPiece = i > 0 ? puzzleGrid[i - 1][j].get() : nullptr;
            PuzzlePart* lowerPiece = j > 0 ? puzzleGrid[i][j - 1].get() : nullptr;
            // The left and lower neighbours are already made, so their shapes are settled;
            // negating them makes the edges fit: a knob (1) on the left piece's right asks for a
            // socket (-1) here.
            sides.left = leftPiece ? -leftPiece->puzzleSides().right : 0;
            sides.bottom = lowerPiece ? -lowerPiece->puzzleSides().up : 0;
            sides.up = j < rows - 1 ? PuzzleLevel::kAnyShape : 0;
            sides.right = i < columns - 1 ? PuzzleLevel::kAnyShape : 0;
            PuzzlePart* piece = level->GetPuzzle(sides, puzzleLevelID);
            if (!piece) {
                // The template set lacks a shape: no half-built board.
                engine::Log::Error(gameObject().Path() + ": the jigsaw cannot be built");
                // The pieces made so far are in puzzleGrid, where DestroyGrid finds them.
                DestroyGrid();
                return;
            }
            puzzleGrid[i][j] = piece;
            engine::Transform& t = piece->transform();
            t.SetLocalPosition({0, 0, 0});
            piece->CalculateUV({gx, gy}, {static_cast<float>(i), static_cast<float>(j)}, puzzlePartBorder);
            // Homes are centred on the parent's origin: three columns with s = 0.8 lie at x =
            // -0.8, 0 and 0.8.
            Vec3 home{s * i - (gx - 1) * s / 2, s * j - (gy - 1) * s / 2, puzzleZPos};
            t.SetLocalPosition(home);
            t.SetLocalScale({-s, s, s});
            piece->hookedBlock = buildedPuzzleHolder;
            // The same coordinates are later read in the holder's space, as the goal of an
            // uncovered piece's flight.
            piece->hookedPos = home;
            piece->borderShift = static_cast<float>(borderShift);
            piece->sceneID = puzzleLevelID;
            piece->unlockZDstDefault = unlockZDst;
            puzzlePlacePos.emplace_back(&piece->gameObject(), home);
            t.SetParent(parent, false);
        }
    }
}

void PuzzleMenuHolder::BuildGamePuzzle() {
    for (PuzzlePart* p : Pieces()) {
        p->gameObject().SetActive(true);
        p->SetEnabled(true);
    }
}

void PuzzleMenuHolder::RebuildPuzzle() {
    for (auto& [piece, home] : puzzlePlacePos) {
        engine::GameObject* go = piece.get();
        if (!go) continue;
        go->SetActive(true);
        if (auto* part = go->GetComponent<PuzzlePart>())
            part->PlacePuzzleTo(home);
        else
            go->transform().SetLocalPosition(home);
    }
    if (engine::GameObject* effect = ps.get()) effect->SetActive(false);
}

void PuzzleMenuHolder::BlowUpPuzzle() {
    if (engine::AnimationPlayer* anim = myAnim.get()) anim->Play("PuzzleBlowUp");
    // Drops a split still pending from an earlier call, so that the pieces are scattered once per
    // blow-up.
    CancelInvoke();
    Invoke("SplitPuzzle", kBlowUpSplitDelay);
    for (auto& [piece, home] : puzzlePlacePos)
        if (engine::GameObject* go = piece.get()) go->SetActive(true);
}

void PuzzleMenuHolder::SetPieceShader(const std::string& shader) {
    for (PuzzlePart* p : Pieces())
        if (engine::MeshDrawer* d = p->myRenderer.get()) d->materialInstance().shader = shader;
}

void PuzzleMenuHolder::SplitPuzzle() {
    PuzzleLevel* level = PuzzleLevel::Instance();
    const std::vector<PuzzlePart*> pieces = Pieces();
    for (PuzzlePart* p : pieces) {
        // This sets shootTo at once, but the flight runs in later frames, so SpreadScattered can
        // still move the targets.
        p->ShootMe(blowUpRadius, touchLocalController.get(), isGameOnly);
        if (level)
            if (engine::MeshDrawer* d = p->myRenderer.get())
                d->materialInstance().shader = level->puzzleBlowUpShader;
    }
    SpreadScattered(pieces);
    if (BuildedPuzzleHolder* holder = buildedPuzzleHolder.get())
        holder->JerkUp(transform().position(), puzzleLevelID, 3);
}

// The room and the overlap are measured in world units while shootTo is local to the parent, so
// the targets go to world space, are spread there and come back.
void PuzzleMenuHolder::SpreadScattered(const std::vector<PuzzlePart*>& pieces) {
    if (pieces.empty()) return;
    // The pieces of one board share their size and their room on screen.
    const PuzzlePart& first = *pieces.front();
    const float side = std::fabs(first.transform().worldScale().y);
    const Vec2 room = first.viewRoom;
    std::vector<Vec2> centres;
    for (PuzzlePart* p : pieces) {
        const engine::Transform* parent = p->transform().parent();
        const Vec3 w = parent ? parent->TransformPoint(p->shootTo) : p->shootTo;
        centres.push_back({w.x, w.y});
    }
    SpreadApart(centres, side, kMaxScatterOverlap,
                [room](Vec2 c) { return PuzzlePart::KeepOnScreen(c, room.x, room.y); });
    for (size_t i = 0; i < pieces.size(); ++i) {
        PuzzlePart& p = *pieces[i];
        const engine::Transform* parent = p.transform().parent();
        const Vec3 w = parent ? parent->TransformPoint(p.shootTo) : p.shootTo;
        const Vec3 local = parent ? parent->InverseTransformPoint({centres[i].x, centres[i].y, w.z})
                                  : Vec3{centres[i].x, centres[i].y, w.z};
        p.shootTo = {local.x, local.y, 0};
    }
}

void PuzzleMenuHolder::GroupUpPuzzle() {
    if (engine::AnimationPlayer* anim = myAnim.get()) anim->Play("PuzzleGroupUp");
    CancelInvoke();
    // Reset before the loop, since a piece that is still unlocked calls back from inside ShootMe.
    placed = 0;
    // The callback holds a reference instead of a bare this, so a piece landing after the board is
    // gone does nothing.
    engine::Ref<PuzzleMenuHolder> self(this);
    for (auto& [piece, home] : puzzlePlacePos) {
        engine::GameObject* go = piece.get();
        PuzzlePart* part = go ? go->GetComponent<PuzzlePart>() : nullptr;
        if (!part) continue;
        part->ShootMe(part->transform().localPosition(), home, 0, [self](PuzzlePart* p) {
            if (PuzzleMenuHolder* board = self.get()) board->ShootEndCallback(p);
        });
    }
}

void PuzzleMenuHolder::ShootEndCallback(PuzzlePart*) {
    ++placed;
    // With nine entries, the ninth landing brings back the normal shader.
    if (placed != static_cast<int>(puzzlePlacePos.size())) return;
    if (PuzzleLevel* level = PuzzleLevel::Instance()) SetPieceShader(level->puzzleShader);
}

PuzzlePart* PuzzleMenuHolder::FindClosest(Vec3 tapped, float& minDst) const {
    minDst = kNoPieceDistance;
    PuzzlePart* best = nullptr;
    for (PuzzlePart* p : Pieces()) {
        Vec3 d = tapped - p->transform().position();
        float dist = Vec3::Dot(d, d);
        // Strictly greater, so of two equally near pieces the one made first wins.
        if (minDst > dist) {
            best = p;
            minDst = dist;
        }
    }
    return best;
}

void PuzzleMenuHolder::DestroyGrid() {
    if (!puzzleGrid.empty()) {
        for (auto& column : puzzleGrid)
            for (auto& ref : column)
                if (PuzzlePart* p = ref.get()) {
                    engine::GameObject* go = &p->gameObject();
                    // Taking grid pieces off the list keeps the loop below from destroying them a
                    // second time; it handles the entries that are not in the grid.
                    std::erase_if(puzzlePlacePos, [go](const auto& e) { return e.first.get() == go; });
                    engine::Destroy(go);
                }
    }
    for (auto& [piece, home] : puzzlePlacePos)
        if (engine::GameObject* go = piece.get()) engine::Destroy(go);
    ClearGrid();
}

// Forgets the pieces without destroying them; DestroyGrid calls it once they are destroyed.
void PuzzleMenuHolder::ClearGrid() {
    puzzlePlacePos.clear();
    puzzleGrid.clear();
    if (engine::AnimationPlayer* anim = myAnim.get()) anim->Stop();
}

void PuzzleMenuHolder::OnFrame() {
    engine::Transform& t = transform();
    // The clamp keeps a long frame from overshooting toPos. With FrameSixtieths at 1, a board 10
    // units away moves 1.5, then 1.275.
    float k = engine::Clamp01(0.15f * engine::FrameSixtieths(engine::Time::deltaTime()));
    t.SetLocalPosition(Vec3::Lerp(t.localPosition(), toPos, k));
}

}  // namespace game
