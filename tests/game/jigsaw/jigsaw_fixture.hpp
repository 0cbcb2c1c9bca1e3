// A small world for the jigsaw: a controller with pictures for three vehicles, piece templates that are
// plain quads with the given edges, and the piece service over them.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_drawer.hpp"
#include "game/jigsaw/PuzzleLevel.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"
#include "game/jigsaw/PuzzlePart.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace jigsaw_test {

using namespace flow_test;

// Builds the jigsaw tests' world in layers: three vehicles and their controller in SetUp, then
// piece templates and the piece service through MakeLevel, and boards through MakeBoard. An edge
// combination is turned into a template path here, and both registration and the service's list
// use that path, so they have to agree. For example, left 0, up 1, right 1, bottom 0 gives
// "Test/Piece0110". The piece service is static state, so it is reset before and after each test.
inline std::string PiecePath(PuzzlePart::PuzzleSides s) {
    return "Test/Piece" + std::to_string(s.left) + std::to_string(s.up) + std::to_string(s.right) +
           std::to_string(s.bottom);
}

// Every edge combination, in a fixed order.
inline std::vector<PuzzlePart::PuzzleSides> AllSides() {
    std::vector<PuzzlePart::PuzzleSides> out;
    // Three values on four edges give 81 combinations, with the bottom edge changing fastest.
    for (int l = -1; l <= 1; ++l)
        for (int u = -1; u <= 1; ++u)
            for (int r = -1; r <= 1; ++r)
                for (int b = -1; b <= 1; ++b) out.push_back({l, u, r, b});
    return out;
}

class JigsawTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        Input::Reset();
        Screen::Set(1280, 720);
        PuzzleLevel::ResetStaticsForTests();
        std::vector<CardInfo> table;
        for (int i = 0; i < 3; ++i) {
            CardInfo info;
            info.name = "V" + std::to_string(i);
            info.index = i;
            // The built-piece holder's jolts are scaled by this count: with 9 entries, a weight of
            // 2 gives (9 - 2) / 9 + 0.1, about 0.878.
            info.puzzles = 9;
            info.cardTex = Texture::Create(8, 8);
            table.push_back(info);
        }
        MakeController(table, {"V0", "V1", "V2"});
    }
    void TearDown() override {
        PuzzleLevel::ResetStaticsForTests();
        FlowTest::TearDown();
    }

    static void RegisterPiece(PuzzlePart::PuzzleSides s) {
        // The sides are captured by value because the template's builder runs later, after this
        // call has returned.
        Resources::RegisterTemplate(PiecePath(s), [s](GameObject& root) {
            auto* d = root.AddComponent<MeshDrawer>();
            auto m = std::make_shared<Mesh>();
            // A unit square of four vertices, so a baked board of four pieces has 16.
            m->AddQuad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
            d->mesh = m;
            d->material = std::make_shared<Material>("Piece");
            root.AddComponent<PuzzlePart>()->sides = s;
        });
    }
    // The piece service over the given templates (registered here).
    PuzzleLevel* MakeLevel(const std::vector<PuzzlePart::PuzzleSides>& sides) {
        GameObject* go = GameObject::Create("PuzzleLevel");
        // Kept inactive until the templates and shaders are filled in, so the service wakes with
        // them in place.
        go->SetActive(false);
        auto* level = go->AddComponent<PuzzleLevel>();
        for (auto s : sides) {
            RegisterPiece(s);
            level->puzzlePartTemplates.push_back(PiecePath(s));
        }
        level->puzzleShader = "Assembled";
        level->puzzleBlowUpShader = "Scattered";
        go->SetActive(true);
        return PuzzleLevel::Instance();
    }
    // A board with its holder, under a stage at the origin.
    PuzzleMenuHolder* MakeBoard() {
        GameObject* go = GameObject::Create("Board");
        // Lets the board outlive a scene load during a test.
        go->SurviveLoads();
        auto* board = go->AddComponent<PuzzleMenuHolder>();
        GameObject* holder = GameObject::Create("Built", &go->transform());
        board->buildedPuzzleHolder = holder->AddComponent<BuildedPuzzleHolder>();
        board->puzzles = holder;
        board->puzzleLevelID = 1;
        return board;
    }
};

}  // namespace jigsaw_test
