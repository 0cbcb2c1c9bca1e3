#include "engine/render/detail/renderer.hpp"

#include <gtest/gtest.h>

#include "engine/art/art_drawer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_drawer.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;
using testing_render::SoftwareScene;

namespace {

constexpr uint32_t kRed = 0xff0000ff, kBlue = 0x0000ffff, kGrey = 0x808080ff;

Camera* OrthoCamera(float halfHeight = 2.4f) {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform().SetLocalPosition({0, 0, -10});
    Camera* c = go->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = halfHeight;  // 48 px high: 10 px per unit
    c->backgroundColor = Color::FromHex("#808080");
    return c;
}

// A square of colour, side units wide, as a sprite of a 1x1 white texture.
SpriteDrawer* Square(const char* name, Vec3 pos, float side, Color c, int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition(pos);
    auto* s = go->AddComponent<SpriteDrawer>();
    s->sprite = Sprite::FromTexture(Texture::Create(1, 1), {0.5f, 0.5f}, 1.0f / side);
    s->color = c;
    s->sortingOrder = order;
    return s;
}

}  // namespace

TEST(Renderer, ClearsToTheCameraBackgroundAndDrawsASprite) {
    SoftwareScene s;
    OrthoCamera();
    Square("red", {0, 0, 0}, 2, Color(1, 0, 0));  // 20 x 20 px around the centre
    s.Draw();
    ASSERT_EQ(s.width, 64);
    EXPECT_EQ(s.Pixel(32, 24), kRed);
    EXPECT_EQ(s.Pixel(2, 2), kGrey);
    EXPECT_EQ(s.Pixel(32 + 12, 24), kGrey);
}

// The frame is kept, and the submitter keeps the back-end's textures of its commands: a picture painted
// again still shows at once.
TEST(Renderer, APicturePaintedAgainShowsInAKeptFrame) {
    SoftwareScene s;
    OrthoCamera();
    SpriteDrawer* square = Square("square", {0, 0, 0}, 2, Color::White());
    s.Draw();
    s.Draw();
    EXPECT_EQ(s.Pixel(32, 24), 0xffffffff);
    square->sprite->texture->SetPixel(0, 0, Color(0, 0, 1));
    square->sprite->texture->Touch();
    s.Draw();
    EXPECT_EQ(s.Pixel(32, 24), kBlue);
}

TEST(Renderer, SortsByLayerOrderThenDistance) {
    struct Case {
        const char* name;
        int redOrder, blueOrder;
        float redZ, blueZ;
        uint32_t expected;
    };
    const Case cases[] = {{"higher order on top", 1, 0, 0, 0, kRed},
                          {"lower order below", 0, 1, 0, 0, kBlue},
                          {"same order: nearer on top", 0, 0, -1, 1, kRed},
                          {"same order: farther below", 0, 0, 1, -1, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareScene s;
        OrthoCamera();
        Square("red", {0, 0, c.redZ}, 2, Color(1, 0, 0), c.redOrder);
        Square("blue", {0, 0, c.blueZ}, 2, Color(0, 0, 1), c.blueOrder);
        s.Draw();
        EXPECT_EQ(s.Pixel(32, 24), c.expected);
    }
}

TEST(Renderer, MaterialTintAndColourAdjustments) {
    SoftwareScene s;
    OrthoCamera();
    SpriteDrawer* sq = Square("sq", {0, 0, 0}, 4, Color(1, 0, 0));
    sq->materialInstance().SetColor(Color(1, 1, 1, 1));
    sq->materialInstance().SetFloat("_Saturation", 0);  // grey
    s.Draw();
    uint32_t p = s.Pixel(32, 24);
    uint8_t r = p >> 24, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    EXPECT_NEAR(r, 76, 2);  // the luminance of pure red
    sq->materialInstance().SetFloat("_Saturation", 1);
    sq->materialInstance().SetColor(Color(0, 0, 1, 1));
    s.Draw();
    EXPECT_EQ(s.Pixel(32, 24), 0x000000ffu);  // red x blue tint
}

TEST(Renderer, MeshVertexColoursAndCombining) {
    SoftwareScene s;
    OrthoCamera();
    auto left = std::make_shared<Mesh>(), right = std::make_shared<Mesh>();
    left->AddQuad({-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}, Color(1, 0, 0));
    right->AddQuad({0, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0}, Color(0, 0, 1));
    auto both = Mesh::Combine(
        {{left, Mat4::TRS({-1, 0, 0}, {}, {1, 1, 1})}, {right, Mat4::TRS({1, 0, 0}, {}, {1, 1, 1})}});
    ASSERT_EQ(both->vertices().size(), 8u);
    ASSERT_EQ(both->triangles().size(), 12u);
    auto* d = GameObject::Create("m")->AddComponent<MeshDrawer>();
    d->mesh = both;
    s.Draw();
    EXPECT_EQ(s.Pixel(32 - 15, 24), kRed);
    EXPECT_EQ(s.Pixel(32 + 15, 24), kBlue);
    EXPECT_EQ(s.Pixel(32, 24), kGrey);  // the gap the matrices opened
}

TEST(Renderer, TiledLineRepeatsItsTexture) {
    SoftwareScene s;
    OrthoCamera();
    // Black then white halves; repeated once per unit along a 6-unit line.
    auto tex = Texture::Create(64, 2);
    for (int x = 0; x < 32; ++x) tex->SetPixel(x, 0, Color::Black()), tex->SetPixel(x, 1, Color::Black());
    tex->smooth = false;
    tex->wrap = TextureWrap::Repeat;
    auto* line = GameObject::Create("line")->AddComponent<LineDrawer>();
    line->points = {{-3, 0, 0}, {3, 0, 0}};
    line->SetWidth(1);
    line->textureMode = LineTexture::Tile;
    line->material = std::make_shared<Material>();
    line->material->SetMainTexture(tex);
    s.Draw();
    for (int unit = 0; unit < 6; ++unit) {
        int x0 = 2 + unit * 10;  // the line starts at pixel 2
        EXPECT_EQ(s.Pixel(x0 + 2, 24), 0x000000ffu) << unit;
        EXPECT_EQ(s.Pixel(x0 + 8, 24), 0xffffffffu) << unit;
    }
}

TEST(Renderer, RenderTargetDrawsASubTreeIntoATexture) {
    SoftwareScene s;
    Camera* main = OrthoCamera();
    main->cullingMask = 1u << 0;
    // A second camera draws only layer 3 (the blue square) into a texture...
    GameObject* rtGo = GameObject::Create("rt");
    rtGo->transform().SetLocalPosition({50, 0, -10});
    Camera* rt = rtGo->AddComponent<Camera>();
    rt->orthographic = true;
    rt->orthographicSize = 1;
    rt->targetTexture = Texture::CreateTarget(16, 16);
    rt->backgroundColor = Color(0, 1, 0);
    rt->cullingMask = 1u << 3;
    SpriteDrawer* blue = Square("blue", {50, 0, 0}, 1, Color(0, 0, 1));
    blue->gameObject().layer = 3;
    rt->drawRoot = &blue->gameObject();
    // ...which a sprite on screen shows.
    SpriteDrawer* shown = Square("shown", {0, 0, 0}, 4, Color::White());
    shown->sprite = Sprite::FromTexture(rt->targetTexture, {0.5f, 0.5f}, 4);
    s.Draw();
    EXPECT_EQ(s.Pixel(32, 24), kBlue);             // the middle of the target
    EXPECT_EQ(s.Pixel(32 + 18, 24), 0x00ff00ffu);  // its background
    EXPECT_EQ(Camera::main(), main);
}

TEST(Renderer, SameSceneSamePicture) {
    auto draw = [] {
        SoftwareScene s;
        Camera* c = OrthoCamera();
        c->orthographic = false;
        c->transform().SetLocalEulerAngles({0, 0, 10});
        Square("a", {0.5f, 0.2f, 0}, 2, Color(1, 0.5f, 0, 0.7f));
        Square("b", {-0.5f, -0.2f, 1}, 3, Color(0, 0.6f, 1, 0.9f));
        s.Draw();
        return s.Hash();
    };
    uint64_t first = draw();
    EXPECT_EQ(draw(), first);
}

// Art shown as a picture lands where its shapes are, through either kind of camera: one big picture
// reaching past both sides of the screen (SDL's software renderer maps big textured triangles wrongly, so
// it goes out in cells), and one shown at its own size (put on whole pixels).
TEST(Renderer, PicturesOfArtLandWhereTheirShapesAre) {
    for (bool perspective : {false, true}) {
        SCOPED_TRACE(perspective ? "perspective" : "orthographic");
        SoftwareScene s(1280, 720);
        Camera* cam = OrthoCamera(3.6f);  // 100 px to the unit at the art's distance, either way
        if (perspective) {
            cam->orthographic = false;
            cam->fieldOfView = 2 * std::atan(3.6f / 10) * kRad2Deg;
        }
        auto bands = std::make_shared<Art>();
        bands->size = {180, 60};
        for (int band = 0; band < 6; ++band)
            bands->Add(ArtShape::RoundedRect(30.0f * band, 0, 30, 60, 0)
                           .Fill(band % 2 ? Color(0, 0, 1) : Color(1, 0, 0)));
        auto* big = GameObject::Create("Bands")->AddComponent<ArtDrawer>();
        big->art = bands;
        big->pixelsPerUnit = 10;  // 1800 x 600 px, bands 300 px wide from x = -260
        auto* small = GameObject::Create("Small")->AddComponent<ArtDrawer>();
        small->art = std::make_shared<Art>();
        small->art->Add(ArtShape::RoundedRect(0, 0, 40, 20, 0).Fill(Color(0, 1, 0)));
        small->transform().SetLocalPosition({0, 3.3f, 0});
        small->pixelsPerUnit = 100;  // 40 x 20 px around (640, 30) from the top
        s.Draw();
        for (int band = 1; band < 5; ++band)
            for (int y : {100, 360, 620}) {
                int x = -260 + 300 * band + 150;
                EXPECT_EQ(s.Pixel(x, y), band % 2 ? kBlue : kRed)
                    << "band " << band << " at " << x << ", " << y;
            }
        EXPECT_EQ(s.Pixel(640, 690), 0x00ff00ffu) << "the small picture";
        EXPECT_EQ(s.Pixel(670, 690), kGrey) << "beside it";
    }
}

// The back-end's copy of a picture not drawn for a while is let go and uploaded again when it shows; a
// picture that can be painted again keeps no pixels of its own once uploaded.
TEST(Renderer, PicturesNotDrawnForAWhileAreUploadedAgainWhenTheyShow) {
    SoftwareScene s;
    OrthoCamera();
    SpriteDrawer* square = Square("square", {0, 0, 0}, 2, Color::White());
    square->sprite->texture = Texture::CreateLazy(1, 1, [](Texture& t) { t.SetPixel(0, 0, Color(0, 0, 1)); });
    Square("shown", {1.5f, 0, 0}, 1, Color(1, 0, 0));
    s.Draw();
    EXPECT_EQ(s.Pixel(32, 24), kBlue);
    EXPECT_FALSE(square->sprite->texture->painted()) << "the back-end holds the only copy";
    Renderer* r = Renderer::current();
    const uint64_t sent = r->uploads();
    square->gameObject().SetActive(false);
    for (int i = 0; i < 300; ++i) s.Draw();
    EXPECT_EQ(r->uploads(), sent) << "what shows every frame is not sent again";
    square->gameObject().SetActive(true);
    s.Draw();
    EXPECT_EQ(r->uploads(), sent + 1) << "the hidden picture's copy was let go";
    EXPECT_EQ(s.Pixel(32, 24), kBlue) << "and painted again for its upload";
    EXPECT_EQ(s.Pixel(47, 24), kRed);
}

// The software back-end's copy of a picture that paints through its rows is painted straight into: the
// picture is never held twice, and it shows as one uploaded from its own pixels would, see-through
// pixels blended (opaque only where every pixel is), painted again the same after its copy was let go.
TEST(Renderer, PicturesArePaintedStraightIntoTheBackEndsCopy) {
    SoftwareScene s;
    OrthoCamera();
    std::vector<bool> heldWhilePainting;
    auto paint = [&](Texture& t) {
        heldWhilePainting.push_back(t.painted());
        for (int y = 0; y < 4; ++y)  // the top half red and blue; the bottom half stays clear: the fill
            for (int x = 0; x < 8; ++x) t.SetPixel(x, y, x < 4 ? Color(1, 0, 0) : Color(0, 0, 1));
    };
    SpriteDrawer* square = Square("square", {0, 0, 0}, 2, Color::White());
    square->sprite = Sprite::FromTexture(Texture::CreatePaintable(8, 8, paint), {0.5f, 0.5f}, 4);  // 2 units
    square->sprite->texture->smooth = false;
    s.Draw();
    EXPECT_EQ(heldWhilePainting, std::vector<bool>{false}) << "painted into the back-end's copy";
    EXPECT_FALSE(square->sprite->texture->painted());
    const uint32_t red = s.Pixel(27, 30), blue = s.Pixel(37, 30), clear = s.Pixel(32, 18);
    EXPECT_EQ(red, kRed);
    EXPECT_EQ(blue, kBlue);
    EXPECT_EQ(clear, kGrey) << "a clear pixel shows what is under it";
    square->gameObject().SetActive(false);
    for (int i = 0; i < 300; ++i) s.Draw();
    square->gameObject().SetActive(true);
    s.Draw();
    EXPECT_EQ(heldWhilePainting, (std::vector<bool>{false, false})) << "painted again where it is uploaded";
    EXPECT_EQ(s.Pixel(27, 30), red);
    EXPECT_EQ(s.Pixel(37, 30), blue);
    EXPECT_EQ(s.Pixel(32, 18), clear);
}
