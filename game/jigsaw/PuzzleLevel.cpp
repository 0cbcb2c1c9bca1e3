/*
 * Groups the piece templates by left and bottom edge, then searches the matching group for one
 * whose top and right edges fit too. GetPuzzle copies the chosen template and puts the vehicle's
 * picture on the copy, so the template itself keeps its look. The groups are built at
 * initialisation or at the first request, whichever comes first.
 */
#include "game/jigsaw/PuzzleLevel.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/resources.hpp"
#include "game/flow/GameController.hpp"

namespace game {

namespace {

std::string PairText(const PuzzlePart::PuzzleSides& s) {
    return "(" + std::to_string(s.left) + ", " + std::to_string(s.bottom) + ")";
}

}  // namespace

void PuzzleLevel::AfterInitInstance() {
    SortTemplates();
}

void PuzzleLevel::SortTemplates() {
    // Groups that hold anything are kept; if no template could be loaded, the next call tries
    // again.
    if (!leftBottPuzzleSorted.empty()) return;
    for (const std::string& path : puzzlePartTemplates) {
        engine::GameObject* proto = engine::Resources::Load(path);
        PuzzlePart* part = proto ? proto->GetComponent<PuzzlePart>() : nullptr;
        if (!part) {
            engine::Log::Warning("\"" + path + "\" is not a piece template; left out");
            continue;
        }
        const auto& s = part->puzzleSides();
        leftBottPuzzleSorted[{static_cast<float>(s.left), static_cast<float>(s.bottom)}].emplace_back(part);
    }
}

PuzzlePart* PuzzleLevel::ChooseTemplate(PuzzlePart::PuzzleSides want) {
    SortTemplates();
    auto it = leftBottPuzzleSorted.find({static_cast<float>(want.left), static_cast<float>(want.bottom)});
    if (it == leftBottPuzzleSorted.end() || it->second.empty()) {
        engine::Log::Error("no piece template with left and bottom " + PairText(want));
        return nullptr;
    }
    const auto& list = it->second;
    // kAnyShape accepts whatever edge is not flat (0), while other values must match exactly.
    // Wanting up 9 and right 0, a template with up 1 and right 0 fits, but one with up 0 does not.
    auto fits = [&](const PuzzlePart& p) {
        const auto& s = p.puzzleSides();
        bool upFits = want.up == kAnyShape ? s.up != 0 : s.up == want.up;
        bool rightFits = want.right == kAnyShape ? s.right != 0 : s.right == want.right;
        return upFits && rightFits;
    };
    // With at least one of the two edges fixed, the first fit in list order wins; only the fully
    // free case draws at random.
    if (want.up != kAnyShape || want.right != kAnyShape) {
        for (const auto& ref : list)
            if (PuzzlePart* p = ref.get(); p && fits(*p)) return p;
        engine::Log::Error("no piece template fits (" + std::to_string(want.left) + ", " +
                           std::to_string(want.up) + ", " + std::to_string(want.right) + ", " +
                           std::to_string(want.bottom) + ")");
        return nullptr;
    }
    const int n = static_cast<int>(list.size());
    int i = engine::Random::Range(0, n);
    // Walks on from the random start and wraps at the end, so each template is looked at before
    // the search gives up.
    for (int steps = 0;; ++steps) {
        PuzzlePart* p = list[static_cast<size_t>(i)].get();
        if (p && fits(*p)) return p;
        if (steps > n) {
            engine::Log::Error(std::string(kNoFreePiece) + PairText(want));
            return p;
        }
        i = (i + 1) % n;
    }
}

PuzzlePart* PuzzleLevel::GetPuzzle(PuzzlePart::PuzzleSides allowedSides, int puzzleLevelID) {
    PuzzlePart* chosen = ChooseTemplate(allowedSides);
    if (!chosen) return nullptr;
    engine::GameObject* copy = engine::Resources::Create(&chosen->gameObject());
    PuzzlePart* piece = copy ? copy->GetComponent<PuzzlePart>() : nullptr;
    if (!piece) return nullptr;
    if (auto* drawer = copy->GetComponent<engine::MeshDrawer>()) {
        GameController* gc = GameController::Instance();
        if (auto picture = gc ? gc->GetAnimalImage(puzzleLevelID) : nullptr)
            drawer->materialInstance().SetMainTexture(std::move(picture));
    }
    return piece;
}

}  // namespace game
