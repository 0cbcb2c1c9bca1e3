#include "content/jigsaw/JigsawTemplates.hpp"

#include "content/art/ArtKit.hpp"
#include "content/art/ArtRaster.hpp"
#include "content/jigsaw/PieceMeshes.hpp"
#include "content/jigsaw/PuzzleArt.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "game/jigsaw/BuildedPuzzleHolder.hpp"
#include "game/jigsaw/CardCelebration.hpp"
#include "game/jigsaw/CardData.hpp"
#include "game/jigsaw/PuzzleLevel.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"
#include "game/scenery/Particle.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

namespace {

// A scattered piece is a paler, softer version of its cell; it gets its full colour back when uncovered.
constexpr float kPaleBrightness = 0.08f, kPaleSaturation = 0.5f, kPaleContrast = 0.85f;
// The picture area of a board in board units: the pieces' cells and the card's picture agree on it.
// Small enough that the largest pieces (2 x 2) keep inside the scatter's screen margin.
constexpr float kBoardArea = 1.4f;
// The board is shown at this scale on the card.
constexpr float kBoardScale = 0.33f;
// The pieces live in a frame drawn this many times smaller, with a grid as many times larger, so that they
// look the same while the drift and the lift of a piece being uncovered, which go in the frame's units,
// stay a few world units: a touched piece keeps inside the screen.
constexpr float kPieceSpace = 8;
// How far out the scatter throws pieces, in the frame's units (about 15 world units): to the screen's
// edges, where they are kept in view.
constexpr float kScatterRadius = 12;

AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve c;
    for (auto [t, v] : keys) c.AddKey(t, v);
    return c;
}

void BuildPiece(GameObject& root, int left, int up, int right, int bottom) {
    auto* drawer = root.AddComponent<MeshDrawer>();
    drawer->mesh = std::make_shared<Mesh>(*PieceMesh({left, up, right, bottom}));
    auto material = std::make_shared<Material>("PuzzlePiece");
    material->shader = "Puzzle/Assembled";
    material->SetFloat("_Hue", 0);
    material->SetFloat("_Brightness", kPaleBrightness);
    material->SetFloat("_Saturation", kPaleSaturation);
    material->SetFloat("_Contrast", kPaleContrast);
    drawer->material = material;
    drawer->sortingOrder = 5;
    auto* part = root.AddComponent<game::PuzzlePart>();
    part->sides = {left, up, right, bottom};
    // Half a turn over and back again: the piece shows its back for a moment, as if flipped.
    part->unlockRotateCurve = Keys({{0, 0}, {0.45f, 180}, {1, 360}});
}

void BuildPuzzleLevel(GameObject& root) {
    auto* level = root.AddComponent<game::PuzzleLevel>();
    for (int l = -1; l <= 1; ++l)
        for (int u = -1; u <= 1; ++u)
            for (int r = -1; r <= 1; ++r)
                for (int b = -1; b <= 1; ++b)
                    level->puzzlePartTemplates.push_back(PieceTemplatePath(l, u, r, b));
    level->defaultGridSize = {kBoardArea * kPieceSpace, kBoardArea * kPieceSpace};
    level->puzzleShader = "Puzzle/Assembled";
    level->puzzleBlowUpShader = "Puzzle/Scattered";
}

void BuildUncoverBurst(GameObject& root) {
    auto* fx = root.AddComponent<ParticleEffect>();
    fx->art = JigsawSparkleArt();
    fx->burstCount = game::PuzzlePart::kMaxUncoverParticles;
    fx->lifetime = {0.45f, 0.8f};
    fx->speed = {5, 11};
    fx->size = {1.2f, 2.2f};
    fx->endSize = 0.2f;
    fx->gravity = {0, -6};
    fx->startColor = artkit::Hex("#fff6a8");
    fx->endColor = {1, 0.85f, 0.4f, 0};
    fx->sortingOrder = 8;
    auto* chime = root.AddComponent<AudioSource>();
    chime->SetClip(AudioClip::Load(kPieceTurnSound));
    chime->playOnActivate = true;
    chime->volume = 0.6f;
}

void BuildBubble(GameObject& root) {
    // Drawn once into a picture: seventy bubbles are then two triangles each.
    static std::shared_ptr<Sprite> bubble;
    if (!bubble)
        bubble = Sprite::FromTexture(RenderArtToTexture(*JigsawBubbleArt(), 128, 128), {0.5f, 0.5f}, 39);
    auto* sprite = root.AddComponent<SpriteDrawer>();
    sprite->sprite = bubble;  // about 3.3 world units across when grown
    sprite->sortingOrder = 20;
    root.AddComponent<game::Particle>();
}

void BuildCard(GameObject& root) {
    auto* card = root.AddComponent<game::CardData>();
    auto* bg = root.AddComponent<MeshDrawer>();
    const float half = kBoardArea * kBoardScale / 2;
    auto quad = std::make_shared<Mesh>();
    quad->AddQuad({-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0});
    bg->mesh = quad;
    auto baked = std::make_shared<Material>("PuzzleCard");
    baked->adjustFromVertexColor = true;
    bg->material = baked;
    bg->sortingOrder = 4;
    card->background = bg;
    card->openPuzzleMat = std::make_shared<Material>("CardPicture");

    // The finished card: a happy wiggle and a bounce, with a sparkle and a cheer at its start.
    auto* anim = root.AddComponent<AnimationPlayer>();
    auto built = std::make_shared<AnimationClip>("PuzzleBuilded", 1.3f);
    built->Add("", ClipProperty::RotationZ,
               Keys({{0, 0}, {0.2f, 7}, {0.45f, -7}, {0.7f, 5}, {0.95f, -3}, {1.3f, 0}}));
    for (ClipProperty p : {ClipProperty::ScaleX, ClipProperty::ScaleY})
        built->Add("", p, Keys({{0, 30}, {0.25f, 33}, {0.55f, 29}, {0.85f, 31.5f}, {1.3f, 30}}));
    built->AddEvent(0, "Cheer");
    anim->AddClip(built);
    card->cardBaseAnim = anim;
    auto* celebrate = root.AddComponent<game::CardCelebration>();
    GameObject* sparkleGo = GameObject::Create("Sparkle", &root.transform());
    sparkleGo->transform().SetLocalPosition({0, 0, -0.05f});
    auto* sparkle = sparkleGo->AddComponent<ParticleEffect>();
    sparkle->art = JigsawSparkleArt();
    sparkle->burstCount = 28;
    sparkle->lifetime = {0.7f, 1.3f};
    sparkle->speed = {8, 20};
    sparkle->size = {1.4f, 2.8f};
    sparkle->gravity = {0, -5};
    sparkle->startColor = artkit::Hex("#ffffff");
    sparkle->endColor = {1, 0.95f, 0.6f, 0};
    sparkle->sortingOrder = 9;
    celebrate->sparkle = sparkle;
    auto* cheer = root.AddComponent<AudioSource>();
    cheer->SetClip(AudioClip::Load(kPuzzleBuildedSound));
    cheer->playOnActivate = false;
    celebrate->cheer = cheer;

    // The board: its animated object, inside it the frame the pieces live in.
    GameObject* boardGo = GameObject::Create("Board", &root.transform());
    auto* board = boardGo->AddComponent<game::PuzzleMenuHolder>();
    GameObject* animGo = GameObject::Create("BoardMotion", &boardGo->transform());
    auto* boardAnim = animGo->AddComponent<AnimationPlayer>();
    auto centred = std::make_shared<AnimationClip>("PuzzleCentered", 0.35f);
    for (ClipProperty p : {ClipProperty::ScaleX, ClipProperty::ScaleY})
        centred->Add("", p, Keys({{0, 1}, {0.15f, 1.06f}, {0.35f, 1}}));
    auto blow = std::make_shared<AnimationClip>("PuzzleBlowUp", 1.075f);
    blow->Add(
        "", ClipProperty::RotationZ,
        Keys({{0, 0}, {0.15f, 3}, {0.3f, -3}, {0.45f, 3}, {0.6f, -3}, {0.75f, 2}, {0.9f, -1}, {1.075f, 0}}));
    for (ClipProperty p : {ClipProperty::ScaleX, ClipProperty::ScaleY})
        blow->Add("", p, Keys({{0, 1}, {0.8f, 0.94f}, {1.0f, 1.08f}, {1.075f, 1}}));
    auto group = std::make_shared<AnimationClip>("PuzzleGroupUp", 0.5f);
    for (ClipProperty p : {ClipProperty::ScaleX, ClipProperty::ScaleY})
        group->Add("", p, Keys({{0, 1}, {0.25f, 0.95f}, {0.5f, 1}}));
    boardAnim->AddClip(centred);
    boardAnim->AddClip(blow);
    boardAnim->AddClip(group);
    GameObject* holderGo = GameObject::Create("BuiltPieces", &animGo->transform());
    holderGo->transform().SetLocalScale(Vec3{1, 1, 1} * (1 / kPieceSpace));
    auto* holder = holderGo->AddComponent<game::BuildedPuzzleHolder>();
    board->myAnim = boardAnim;
    board->buildedPuzzleHolder = holder;
    board->puzzles = holderGo;
    board->puzzlePartBorder = 0.1f;
    board->puzzleZPos = 0;
    board->blowUpRadius = kScatterRadius;
    card->puzzleMenuHolder = board;
}

}  // namespace

std::string PieceTemplatePath(int left, int up, int right, int bottom) {
    return "Puzzle/Piece_" + std::to_string(left) + "_" + std::to_string(up) + "_" + std::to_string(right) +
           "_" + std::to_string(bottom);
}

void RegisterJigsawTemplates() {
    for (int l = -1; l <= 1; ++l)
        for (int u = -1; u <= 1; ++u)
            for (int r = -1; r <= 1; ++r)
                for (int b = -1; b <= 1; ++b)
                    Resources::RegisterTemplate(PieceTemplatePath(l, u, r, b),
                                                [=](GameObject& root) { BuildPiece(root, l, u, r, b); });
    Resources::RegisterTemplate("Singleton/PuzzleLevel", BuildPuzzleLevel);
    Resources::RegisterTemplate(kUncoverBurstTemplate, BuildUncoverBurst);
    Resources::RegisterTemplate(kJigsawBubbleTemplate, BuildBubble);
    Resources::RegisterTemplate(kJigsawCardTemplate, BuildCard);
}

}  // namespace content
