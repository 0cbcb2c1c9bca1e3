// Pictures reach SDL in the shape its software renderer copies instead of filling triangle by triangle:
// on whole pixels, upright, texel for pixel.
#include "engine/render/detail/upright_pictures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/art/art_drawer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;
using testing_render::SoftwareScene;

namespace {

Camera* OrthoCamera(float halfHeight) {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform().SetLocalPosition({0, 0, -10});
    Camera* c = go->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = halfHeight;
    c->backgroundColor = Color::FromHex("#808080");
    return c;
}

// Soft bands across and a hard-edged block: a picture whose turn and orientation show.
std::shared_ptr<Texture> Pattern(int w, int h) {
    auto t = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(w - 1),
                        fy = static_cast<float>(y) / static_cast<float>(h - 1);
            const bool block = x < w / 3 && y < h / 3;  // top-left
            t->SetPixel(x, y, block ? Color(0, 0, 1) : Color(fx, 1 - fy, 0.5f));
        }
    return t;
}

// The commands of the screen that draw with a texture other than the white one.
std::vector<const DrawCommand*> Pictures(const DrawList& list) {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : list.commands())
        if (c.texture) out.push_back(&c);
    return out;
}

// Whether a command is upright rectangles on whole pixels whose texture coordinates name whole texels
// as SDL reads them ((int)(u * width)), texel for pixel: the shape SDL copies.
bool CopiedAsItIs(const DrawList& list, const DrawCommand& c) {
    const int w = c.texture->width(), h = c.texture->height();
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (uint32_t i = 0; i + 5 < c.indexCount; i += 6) {
        const DrawListVertex& a = v[c.firstVertex + static_cast<uint32_t>(idx[c.firstIndex + i])];
        const DrawListVertex& b = v[c.firstVertex + static_cast<uint32_t>(idx[c.firstIndex + i + 2])];
        for (const DrawListVertex* p : {&a, &b})
            if (p->x != std::round(p->x) || p->y != std::round(p->y)) return false;
        const int sx = static_cast<int>(a.u * static_cast<float>(w)),
                  sy = static_cast<int>(a.v * static_cast<float>(h));
        const int sw = static_cast<int>(b.u * static_cast<float>(w) - static_cast<float>(sx)),
                  sh = static_cast<int>(b.v * static_cast<float>(h) - static_cast<float>(sy));
        if (std::abs(sw) != static_cast<int>(std::fabs(b.x - a.x)) ||
            std::abs(sh) != static_cast<int>(std::fabs(b.y - a.y)))
            return false;
    }
    return c.indexCount > 0;
}

struct Difference {
    double share = 0;  // of the pixels compared, those differing by more than 48 in a channel
    int largest = 0;
};
Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Difference d;
    size_t differ = 0, n = a.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[i * 4 + c]) - int(b[i * 4 + c])));
        d.largest = std::max(d.largest, most);
        if (most > 48) ++differ;
    }
    d.share = n ? static_cast<double>(differ) / static_cast<double>(n) : 0;
    return d;
}

}  // namespace

// A turned, mirrored or shrunk picture is drawn as its turned self until its place has held for a few
// frames, then as an upright picture of what it covers, in its colour, copied by SDL; and it looks as it
// did (the first frame's triangles are the reference): only pixels along its edges and its block's
// edges differ, where SDL's triangles take the nearest texel and the upright picture blends the four.
TEST(UprightPictures, ATurnedPictureReachesTheBackEndUprightAndLooksAsItDid) {
    struct Case {
        const char* name;
        float turnDegrees;
        Vec3 scale;
        Color tint;
    };
    const Case cases[] = {
        {"turned", 20, {1, 1, 1}, Color::White()},
        {"turned the other way and tinted", -33, {1, 1, 1}, Color(1, 0.6f, 0.3f, 0.7f)},
        {"mirrored", 0, {-1, 1, 1}, Color::White()},
        {"stretched by a fraction of a pixel", 0, {1.37f, 0.81f, 1}, Color(0.5f, 1, 1, 1)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SoftwareScene s(160, 120);
        OrthoCamera(6);  // 10 px to the unit
        auto picture = Pattern(48, 40);
        GameObject* go = GameObject::Create("Card");
        auto* d = go->AddComponent<MeshDrawer>();
        d->mesh = std::make_shared<Mesh>();
        d->mesh->AddQuad({-2.4f, -2, 0}, {2.4f, -2, 0}, {2.4f, 2, 0}, {-2.4f, 2, 0});
        d->material = std::make_shared<Material>();
        d->material->SetMainTexture(picture);
        d->material->SetColor(k.tint);
        go->transform().SetLocalPosition({0.337f, -0.21f, 0});
        go->transform().SetLocalRotation(Quat::Euler(0, 0, k.turnDegrees));
        go->transform().SetLocalScale(k.scale);

        s.Draw();
        const std::vector<uint8_t> turned = s.rgba;
        for (int frame = 1; frame < UprightPictures::kHoldFrames; ++frame) {
            auto first = Pictures(Renderer::current()->lastList());
            ASSERT_EQ(first.size(), 1u);
            EXPECT_EQ(first[0]->texture, picture) << "drawn as it is shown until its place has held";
            s.Draw();
        }
        const DrawList& list = Renderer::current()->lastList();
        auto now = Pictures(list);
        ASSERT_EQ(now.size(), 1u);
        EXPECT_NE(now[0]->texture, picture) << "an upright picture of what it covers";
        EXPECT_TRUE(CopiedAsItIs(list, *now[0]));
        for (uint32_t i = 0; i < now[0]->vertexCount; ++i) {
            const DrawListVertex& v = list.vertices()[now[0]->firstVertex + i];
            EXPECT_EQ(v.r & v.g & v.b & v.a, 255) << "drawn white: the colour is in the picture";
        }
        const Difference diff = Compare(turned, s.rgba);
        EXPECT_LT(diff.share, 0.012) << "largest channel difference " << diff.largest;
        // Moved by whole pixels, it is the same picture, made and sent once.
        const uint64_t sent = Renderer::current()->uploads();
        const std::shared_ptr<Texture> upright = now[0]->texture;
        const std::vector<uint8_t> placed = s.rgba;
        for (int frame = 1; frame <= 3; ++frame) {
            go->transform().SetLocalPosition({0.337f, -0.21f + 0.5f * static_cast<float>(frame), 0});
            s.Draw();
        }
        EXPECT_EQ(Renderer::current()->uploads(), sent);
        EXPECT_EQ(Pictures(Renderer::current()->lastList())[0]->texture, upright);
        go->transform().SetLocalPosition({0.337f, -0.21f, 0});
        s.Draw();
        EXPECT_EQ(s.rgba, placed) << "back where it was, it looks as it did there";
        s.rgba = placed;
        // The block stays where it was (top-left of the picture, wherever that is turned to).
        const size_t centre = (static_cast<size_t>(60) * 160 + 80) * 4;
        EXPECT_LE(std::abs(int(turned[centre]) - int(s.rgba[centre])), 8);
    }
}

// Pictures asked for at a new place every frame are never made (they move); one that holds is made once,
// found again a whole pixel further on, kept while something still draws it, and let go when no longer
// asked for nor drawn.
TEST(UprightPictures, OnlyAPlaceThatHoldsMakesAPicture) {
    UprightPictures pictures;
    auto source = Pattern(16, 16);
    pictures.NewFrame();
    for (int frame = 0; frame < 3 * UprightPictures::kHoldFrames; ++frame) {
        const float x = 10 + 0.37f * static_cast<float>(frame);
        EXPECT_FALSE(pictures.For(source, {x, 20}, {12, 5}, {-5, 12}).picture) << "frame " << frame;
        pictures.NewFrame();
    }
    EXPECT_EQ(pictures.held(), 0u);
    for (int frame = 1; frame < UprightPictures::kHoldFrames; ++frame) {
        EXPECT_TRUE(pictures.For(source, {40.25f, 20}, {12, 5}, {-5, 12}).waiting);
        pictures.NewFrame();
    }
    auto made = pictures.For(source, {40.25f, 20}, {12, 5}, {-5, 12});
    ASSERT_TRUE(made.picture);
    EXPECT_EQ(pictures.heldPixels(), made.picture->width() * made.picture->height());
    pictures.NewFrame();
    auto moved = pictures.For(source, {41.25f, 20}, {12, 5}, {-5, 12});
    EXPECT_EQ(moved.picture, made.picture);
    EXPECT_EQ(moved.left, made.left + 1);
    EXPECT_EQ(pictures.held(), 1u);
    const long pixels = pictures.heldPixels();
    // Drawn by a list kept frame after frame, which asks for nothing: kept, and found at once when the
    // list is built again; let go only once nothing draws it any more.
    for (int frame = 0; frame < 300; ++frame) pictures.NewFrame();
    EXPECT_EQ(pictures.held(), 1u);
    EXPECT_EQ(pictures.heldPixels(), pixels);
    auto rebuilt = pictures.For(source, {41.25f, 20}, {12, 5}, {-5, 12});
    EXPECT_EQ(rebuilt.picture, made.picture);
    EXPECT_FALSE(rebuilt.waiting);
    const std::weak_ptr<Texture> drawn = made.picture;
    for (auto* upright : {&made, &moved, &rebuilt}) upright->picture.reset();
    for (int frame = 0; frame < 300; ++frame) pictures.NewFrame();
    EXPECT_EQ(pictures.held(), 0u);
    EXPECT_EQ(pictures.heldPixels(), 0);
    EXPECT_TRUE(drawn.expired());
}

// A picture at its own size on whole pixels is cut into cells whose texture coordinates name their
// texel edges exactly as SDL reads them, for every cell of a picture wider than the screen: x / w
// alone lands a hair under some edges, and SDL then stretches that cell from a row fewer.
TEST(UprightPictures, APictureAtItsOwnSizeIsCopiedCellByCell) {
    SoftwareScene s(1280, 720);
    OrthoCamera(3.6f);  // 100 px to the unit
    auto art = std::make_shared<Art>();
    art->size = {1814, 816};
    art->Add(ArtShape::RoundedRect(0, 0, 1814, 816, 0).Fill(Color(0.2f, 0.6f, 1)));
    auto* big = GameObject::Create("Backdrop")->AddComponent<ArtDrawer>();
    big->art = art;
    big->pixelsPerUnit = 100;  // at its own size
    s.Draw();
    const DrawList& list = Renderer::current()->lastList();
    auto pictures = Pictures(list);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->texture->width(), 1814);
    EXPECT_EQ(pictures[0]->indexCount, 8u * 4 * 6) << "cells of 256 pixels";
    EXPECT_TRUE(CopiedAsItIs(list, *pictures[0]));
}

// Many turned copies of one picture that lets go of its pixels (seventy bubbles of one sprite) made
// upright in one frame paint that picture once between them, not once each, and it lets go of the
// pixels again at the next frame; each upright picture is the one its place alone would make.
TEST(UprightPictures, CopiesOfOnePictureMadeInAFramePaintItOnce) {
    int paints = 0;
    auto pattern = Pattern(24, 24);
    auto source = Texture::CreateLazy(24, 24, [&](Texture& t) {
        ++paints;
        t.pixels() = pattern->pixels();
    });
    source->smooth = true;
    source->pixels();
    ASSERT_TRUE(source->DropPixels());
    paints = 0;
    constexpr int kCopies = 12;
    // Each at another part of a pixel: another shape, another picture.
    auto place = [](int i) { return Vec2{10.0f + 40.05f * static_cast<float>(i), 30.3f}; };
    UprightPictures pictures;
    std::vector<std::shared_ptr<Texture>> made;
    for (int frame = 1; frame <= UprightPictures::kHoldFrames; ++frame) {
        pictures.NewFrame();
        for (int i = 0; i < kCopies; ++i) {
            const auto up = pictures.For(source, place(i), {14, 6}, {-6, 14});
            if (up.picture) made.push_back(up.picture);
        }
    }
    ASSERT_EQ(made.size(), static_cast<size_t>(kCopies)) << "all made in the frame their places held";
    EXPECT_EQ(pictures.held(), static_cast<size_t>(kCopies));
    EXPECT_EQ(paints, 1);
    pictures.NewFrame();
    EXPECT_FALSE(source->painted()) << "let go again once the frame is over";
    int compared = 0;
    for (int i = 0; i < kCopies; ++i) {
        SCOPED_TRACE(i);
        UprightPictures alone;
        for (int frame = 1; frame <= UprightPictures::kHoldFrames; ++frame) {
            alone.NewFrame();
            if (auto up = alone.For(pattern, place(i), {14, 6}, {-6, 14}); up.picture) {
                EXPECT_EQ(up.picture->pixels(), made[static_cast<size_t>(i)]->pixels());
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, kCopies);
}
