/*
 * Builds two showcase scenes out of the shared vehicle and scenery art. Both walk the vehicle
 * table and place each entry with Cell. The first assembles every vehicle from its separate parts
 * and hands the bodies and moving parts to a GalleryDirector, then fills a column on the right
 * with scenery. The second shows one finished card texture per vehicle.
 */
#include "content/art/VehicleGallery.hpp"

#include "content/common/Build.hpp"

#include "content/art/CardArt.hpp"
#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/render/text_drawer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/showcase/GalleryDirector.hpp"

namespace content {

using namespace engine;

namespace {

// The grid of cells on the left of the screen: 4 x 4 cells of 2.4 x 1.8 units.
Vec3 Cell(int i) {
    // Rows run downwards from the top left. Index 5 is column 1, row 1, so its centre is (-2.8,
    // 0.9); a seventeenth vehicle would land below the grid.
    int col = i % 4, row = i / 4;
    return {-6.4f + 1.2f + 2.4f * static_cast<float>(col), 3.6f - 0.9f - 1.8f * static_cast<float>(row), 0};
}

void BuildGallery() {
    AddGalleryCamera(Color::FromHex("#fff8e7"));
    auto* director = GameObject::Create("Gallery")->AddComponent<game::GalleryDirector>();
    // At 190 art units per world unit the 400 x 260 box is about 2.1 x 1.37, which fits a cell.
    const float ppu = 190;
    for (int i = 0; i < kVehicleCount; ++i) {
        Vec3 c = Cell(i);
        GameObject* root = GameObject::Create(VehicleName(i));
        root->transform().SetLocalPosition({c.x, c.y + 0.14f, 0});
        // The root holds the place in the grid and this child carries the parts, so the whole
        // vehicle can be moved about a local zero. The name label is not under it and stays still.
        GameObject* body = GameObject::Create("Bounce", &root->transform());
        director->bodies.push_back(body);
        int order = 0;
        for (const VehiclePart& p : VehicleParts(i)) {
            // Skipped before order is raised, so the drawn parts keep consecutive sorting orders
            // in the order VehicleParts lists them.
            if (p.motion == PartMotion::Flash) continue;  // lamps glow only in the characters' actions
            Vec3 at{p.offset.x / ppu, p.offset.y / ppu, 0};
            GameObject* go = ArtObject(p.name, p.art,
                                       {.position = at,
                                        .pixelsPerUnit = ppu,
                                        .sortingOrder = order++,
                                        .parent = &body->transform()});
            if (p.motion != PartMotion::Fixed)
                director->parts.push_back({go, p.motion, static_cast<float>(i) * 17});
        }
        WorldLabel(VehicleName(i), {c.x, c.y - 0.7f, 0}, 0.26f, 20);
    }
    // The right-hand column: the curtain's panels, the logo badge, sun, cloud and hills.
    ArtObject("CurtainLeft", CurtainPieceArt(CurtainSide::Left),
              {.position = {4.095f, 2.72f, 0}, .pixelsPerUnit = 340, .sortingOrder = 0});
    ArtObject("CurtainRight", CurtainPieceArt(CurtainSide::Right),
              {.position = {5.505f, 2.72f, 0}, .pixelsPerUnit = 340, .sortingOrder = 0});
    ArtObject("Logo", LogoArt(), {.position = {4.8f, 0.85f, 0}, .pixelsPerUnit = 230, .sortingOrder = 0});
    WorldLabel("Vroom!", {4.8f, 0.95f, 0}, 0.5f, 5);
    ArtObject("Sun", SunArt(), {.position = {4.0f, -0.9f, 0}, .pixelsPerUnit = 200, .sortingOrder = 0});
    ArtObject("Cloud", CloudArt(), {.position = {5.55f, -0.9f, 0}, .pixelsPerUnit = 200, .sortingOrder = 0});
    // The pivot is on the bottom edge, so the strip stands on y = -3.6, level with the grid's
    // lower edge; 1600 / 500 makes it 3.2 wide.
    ArtObject("Hills", HillsArt(), {.position = {4.8f, -3.6f, 0}, .pixelsPerUnit = 500, .sortingOrder = 0});
    WorldLabel("Vehicle art", {4.8f, -1.75f, 0}, 0.3f, 5);
}

void BuildCardGallery() {
    AddGalleryCamera(Color::FromHex("#fff8e7"));
    for (int i = 0; i < kVehicleCount; ++i) {
        Vec3 c = Cell(i);
        GameObject* go = GameObject::Create(std::string("Card ") + VehicleName(i));
        // Without the right-hand column the grid, centred on x = -1.6, is shifted to the middle.
        go->transform().SetLocalPosition({c.x + 1.6f, c.y, 0});
        auto* s = go->AddComponent<SpriteDrawer>();
        // This scale makes 256 texture pixels 1.7 units long, a little under the 1.8 between rows.
        s->sprite = Sprite::FromTexture(CardTexture(i, 256), {0.5f, 0.5f}, 256 / 1.7f);
    }
}

}  // namespace

void RegisterVehicleGallery() {
    SceneManager::Register("VehicleGallery", [](Scene&) { BuildGallery(); });
    SceneManager::Register("VehicleCardGallery", [](Scene&) { BuildCardGallery(); });
}

}  // namespace content
