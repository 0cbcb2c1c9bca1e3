// The frame builder and its draw list, without any back-end: what a frame hands over, how it is batched
// and culled, and that a steady frame reuses its buffers.
#include "engine/render/detail/frame_builder.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/art/art.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/art/art_image.hpp"
#include "engine/engine.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_drawer.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/render/projected_shadow.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/render/text_drawer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "tests/support/heap_count.hpp"

using namespace engine;

namespace {

// A 64 x 48 screen seen by an orthographic camera 10 px to the unit.
struct Builder : testing::Test {
    // The camera's height of 48 px covers twice the orthographicSize, 4.8 units, which gives the
    // 10 px to the unit. The view therefore reaches 3.2 units to either side and 2.4 up and down,
    // and the pixel figures in the tests below rest on this.
    Builder() {
        Screen::Set(64, 48);
        GameObject* go = GameObject::Create("Main Camera");
        // The view looks along +z, so what stands at z = 0 is 10 units in front, and a smaller z
        // is nearer.
        go->transform().SetLocalPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2.4f;
        camera->backgroundColor = Color(0.5f, 0.5f, 0.5f);
    }
    // One texture pixel makes one unit here, so the 2 x 2 textures the tests pass in cover 2
    // units, or 20 px, centred on pos.
    SpriteDrawer* MakeSprite(const char* name, Vec3 pos, std::shared_ptr<Texture> tex, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetLocalPosition(pos);
        auto* s = go->AddComponent<SpriteDrawer>();
        s->sprite = Sprite::FromTexture(std::move(tex), {0.5f, 0.5f}, 1.0f);
        s->sortingOrder = order;
        return s;
    }
    // Goes through the same builder and list at each call, so a test can check what one frame
    // leaves for the next.
    void Build() { builder.Build(World::Get(), list); }

    // Declared before the other members, so it exists before the constructor body makes the first
    // object, and it outlives the builder and the list when a test ends.
    Engine engine{[] {
        EngineConfig c;
        c.width = 64;
        c.height = 48;
        return c;
    }()};
    // Set in the constructor body and not deleted here: the component belongs to its game object.
    Camera* camera;
    FrameBuilder builder;
    DrawList list;
};

// The size is in the art's own units; a drawer's pixelsPerUnit divides it. At 5, the 10 becomes 2
// units in the world, or 20 px through the fixture's camera.
std::shared_ptr<Art> Square(Color c) {
    auto a = std::make_shared<Art>();
    a->size = {10, 10};
    a->Add(ArtShape::RoundedRect(0, 0, 10, 10, 0).Fill(c));
    return a;
}

}  // namespace

// The sprites are made in the order a, c, b but sorted 0, 2, 1, so a and b become neighbours only
// if sortingOrder, and not the order of creation, decides.
TEST_F(Builder, NeighboursThatDrawAlikeShareOneCommandInDrawingOrder) {
    auto t1 = Texture::Create(2, 2), t2 = Texture::Create(2, 2);
    MakeSprite("a", {-1, 0, 0}, t1, 0);
    MakeSprite("c", {1, 0, 0}, t2, 2);
    MakeSprite("b", {0, 0, 0}, t1, 1);
    Build();
    // The interface's pass is there even though this world has no canvas, so it holds no command.
    ASSERT_EQ(list.passes().size(), 2u) << "the camera's pass and the interface's";
    const DrawPass& pass = list.passes()[0];
    EXPECT_FALSE(pass.target) << "the screen";
    EXPECT_TRUE(pass.clear);
    EXPECT_EQ(pass.clearColor, Color(0.5f, 0.5f, 0.5f));
    ASSERT_EQ(pass.commandCount, 2u);
    const DrawCommand& first = list.commands()[0];
    EXPECT_EQ(first.texture, t1) << "a and b, in order, joined";
    EXPECT_EQ(first.vertexCount, 8u);
    // Two quads of 4 vertices and 6 indices each. The check is an ASSERT because the next one
    // reads the seventh index.
    ASSERT_EQ(first.indexCount, 12u);
    // Indices count from the command's first vertex: b's quad follows a's.
    EXPECT_EQ(list.indices()[first.firstIndex + 6], 4);
    EXPECT_EQ(list.commands()[1].texture, t2);
    // Pixels from the top-left: a (2 units, 20 px) centred 10 px left of the middle.
    EXPECT_NEAR(list.vertices()[first.firstVertex].x, 12, 1e-3);
    // Three sprites of two triangles each, whichever command they went into.
    EXPECT_EQ(list.triangleCount(), 6u);
    EXPECT_EQ(builder.stats().drawCalls, 2);
}

// The view ends at 3.2 units sideways and 2.4 downwards. The sprite at x = 40 starts at 39 and the
// one at y = -30 ends at -29, so neither touches it, and the two triangles left are those of the
// sprite in the middle.
TEST_F(Builder, WhatFallsOutsideTheTargetIsNotSent) {
    auto t = Texture::Create(2, 2);
    MakeSprite("inside", {0, 0, 0}, t, 0);
    MakeSprite("far right", {40, 0, 0}, t, 0);
    MakeSprite("far below", {0, -30, 0}, t, 0);
    Build();
    EXPECT_EQ(list.triangleCount(), 2u);
}

// A damaged mesh (an index out of range, counts that do not match) draws nothing, and takes nothing
// of a good one drawn after it.
TEST_F(Builder, ADamagedMeshDrawsNothing) {
    // The mesh has three vertices in each case, so valid indices run from 0 to 2 and a matching
    // colour count is 3. The last field is how many triangles the mesh under test should add by
    // itself.
    struct Case {
        const char* name;
        std::vector<int> triangles;
        size_t colors;
        size_t triangleCount;
    };
    const Case cases[] = {{"good", {0, 1, 2}, 3, 1},
                          {"index past the end", {0, 1, 3}, 3, 0},
                          {"negative index", {0, -1, 2}, 3, 0},
                          {"not whole triangles", {0, 1, 2, 0}, 3, 0},
                          {"colours that do not match", {0, 1, 2}, 2, 0}};
    // The x offset sets the two meshes side by side: the one under test spans -1 to 0, the good
    // one 0.5 to 1.5. Both lie within the view, so a missing triangle can't be put down to
    // culling.
    auto make = [](const char* name, const std::vector<int>& triangles, size_t colors, float x) {
        auto mesh = std::make_shared<Mesh>();
        Mesh::Data& d = mesh->Edit();
        d.vertices = {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}};
        d.colors.assign(colors, Color::White());
        d.triangles = triangles;
        GameObject* go = GameObject::Create(name);
        go->AddComponent<MeshDrawer>()->mesh = mesh;
        return go;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* damaged = make(c.name, c.triangles, c.colors, -1);
        GameObject* good = make("good after it", {0, 1, 2}, 3, 0.5f);
        Build();
        // The good mesh adds the 1: the total is 2 when the first mesh is sound too, and 1 when it
        // is damaged.
        EXPECT_EQ(list.triangleCount(), c.triangleCount + 1);
        // Both meshes have to be gone before the next case, since a leftover good one would raise
        // its count by one. The engine is stepped once after the two calls, before anything is
        // built again.
        World::Get().Destroy(damaged);
        World::Get().Destroy(good);
        engine.Step(1.0 / 60);
    }
}

// The textures alternate along the drawing order, so neighbours can't join and the command buffer
// is put to work along with the vertices and indices.
TEST_F(Builder, ASteadyFrameReusesItsBuffers) {
    auto t = Texture::Create(2, 2);
    for (int i = 0; i < 20; ++i)
        MakeSprite("s", {static_cast<float>(i % 5) - 2, 0, 0}, i % 2 ? t : Texture::White(), i);
    Build();
    Build();
    // Taken after the buffers have grown to their size: a vector that outgrows its room moves its
    // storage, and the addresses compared below would then differ.
    const auto* vertices = list.vertices().data();
    const auto* indices = list.indices().data();
    const auto* commands = list.commands().data();
    const size_t triangles = list.triangleCount();
    Build();
    EXPECT_EQ(list.triangleCount(), triangles);
    EXPECT_EQ(list.vertices().data(), vertices) << "no new vertex buffer";
    EXPECT_EQ(list.indices().data(), indices);
    EXPECT_EQ(list.commands().data(), commands);
}

// A frame in which drawers moved or changed colour without passing one another keeps the list's commands
// and puts the new vertices over the old; a change of shape or order builds the list again. Either way
// the list is the one a fresh builder makes.
TEST_F(Builder, DrawersThatMoveInPlaceArePutOverTheirOldVertices) {
    // The white sprite b sits between a and c, which share a texture, so the three stay separate
    // commands.
    auto t = Texture::Create(2, 2);
    SpriteDrawer* a = MakeSprite("a", {-1, 0, 0}, t, 0);
    SpriteDrawer* b = MakeSprite("b", {1, 0, 0}, Texture::White(), 1);
    MakeSprite("c", {0, 1, 0}, t, 2);
    // The last field says whether the change should be met by patching the old list (true) or by
    // building it again (false).
    struct Case {
        const char* change;
        std::function<void()> make;
        bool patched;
    };
    // The changes add up: each case starts from the world the one before it left, so their order
    // matters.
    const Case cases[] = {
        {"one moves",
         [&] {
             a->transform().SetLocalPosition({-1.5f, 0.2f, 0});
         },
         true},
        {"two move",
         [&] {
             // Puts a back where it began and shifts b, so two drawers change within one frame.
             a->transform().SetLocalPosition({-1, 0, 0});
             b->transform().SetLocalPosition({1.2f, 0, 0});
         },
         true},
        {"a tint", [&] { b->color = Color(1, 0, 0, 0.5f); }, true},
        {"the camera moves",
         [&] {
             // No drawer moves, yet the vertices of all three shift 3 px to the left. They stay in
             // view and keep their number, so a patch is enough.
             camera->transform().SetLocalPosition({0.3f, 0, -10});
         },
         true},
        {"a picture",
         [&] {
             // The corners land where they were, but the command names another texture, and a
             // patch leaves the commands as they are.
             a->sprite = Sprite::FromTexture(Texture::Create(2, 2), {0.5f, 0.5f}, 1.0f);
         },
         false},
        {"the order", [&] { a->sortingOrder = 5; }, false},
        {"one goes off the target",
         [&] {
             // Its quad drops out of the list, so the vertex count changes and the new vertices
             // can't simply go over the old.
             b->transform().SetLocalPosition({40, 0, 0});
         },
         false},
    };
    // The first case expects a patch, which needs an earlier list to work on.
    Build();
    Build();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        const uint64_t stamp = list.stamp();
        k.make();
        Build();
        EXPECT_EQ(builder.patchedLast(), k.patched);
        if (k.patched) {
            EXPECT_EQ(list.stamp(), stamp) << "the commands stand";
        }
        // A new builder has no earlier frame to lean on, so its list is collected from nothing and
        // serves as the reference for both ways.
        FrameBuilder fresh;
        DrawList expected;
        fresh.Build(World::Get(), expected);
        ASSERT_EQ(list.vertices().size(), expected.vertices().size());
        EXPECT_EQ(list.indices(), expected.indices());
        ASSERT_EQ(list.commands().size(), expected.commands().size());
        for (size_t i = 0; i < list.commands().size(); ++i)
            EXPECT_EQ(list.commands()[i].texture, expected.commands()[i].texture);
        // The sizes were asserted equal above, which keeps the read within both buffers. The
        // comparison is by bytes, so a patch must arrive at exactly the same floats as a full
        // build.
        EXPECT_EQ(std::memcmp(list.vertices().data(), expected.vertices().data(),
                              list.vertices().size() * sizeof(DrawListVertex)),
                  0);
    }
}

// A drawer seen through two cameras is projected by each: when it moves, each camera's copy of it is put
// over in its own place; and art shown by the two at two sizes settles, so a still frame is kept.
TEST_F(Builder, EachCameraKeepsWhatItShowsOfADrawer) {
    // This camera shows 24 / 1.6 = 15 px to the unit against the first one's 10. It clears
    // nothing, so its picture goes over the first camera's.
    GameObject* go = GameObject::Create("Second Camera");
    go->transform().SetLocalPosition({0.5f, 0, -10});
    Camera* second = go->AddComponent<Camera>();
    second->orthographic = true;
    second->orthographicSize = 1.6f;  // shows everything at one and a half times the first camera's size
    second->clear = CameraClear::Nothing;
    second->depth = 1;
    SpriteDrawer* a = MakeSprite("a", {-1, 0, 0}, Texture::Create(2, 2), 0);
    auto* art = GameObject::Create("art")->AddComponent<ArtDrawer>();
    art->art = Square(Color(1, 0, 0));
    art->pixelsPerUnit = 7;  // 10 units: 14 px through the first camera, 21 through the second
    // The vertex counts are compared first, and a mismatch ends the expression before memcmp could
    // read past the shorter buffer.
    auto sameAsFresh = [&] {
        FrameBuilder fresh;
        DrawList expected;
        fresh.Build(World::Get(), expected);
        return list.vertices().size() == expected.vertices().size() && list.indices() == expected.indices() &&
               std::memcmp(list.vertices().data(), expected.vertices().data(),
                           list.vertices().size() * sizeof(DrawListVertex)) == 0;
    };
    // The count is kept for the class, not for one drawer, so the tests work with the difference
    // from a starting value.
    const long before = ArtImage::madeCount();
    bool kept = false;
    // Settling may take several frames, since a picture for a given size can come later than the
    // first frame that needs it. The loop stops at the first frame that is kept.
    for (int i = 0; i < 6 && !kept; ++i) {
        Build();
        kept = builder.keptLast();
    }
    EXPECT_TRUE(kept) << "nothing moves: the frame settles and is kept";
    // One picture for each of the two sizes at most. If the cameras pushed out each other's
    // picture, the count would go on rising and the frame would not settle.
    EXPECT_LE(ArtImage::madeCount(), before + 2);
    // Two drawers, seen by two cameras. They use different textures and so don't join.
    ASSERT_EQ(list.commands().size(), 4u);
    for (const Vec3 to : {Vec3{-1.5f, 0.2f, 0}, Vec3{-0.5f, -0.3f, 0}}) {
        // Both places still overlap both views, so neither camera's copy drops out, and the move
        // can be patched.
        a->transform().SetLocalPosition(to);
        Build();
        EXPECT_TRUE(builder.patchedLast());
        EXPECT_TRUE(sameAsFresh()) << "both cameras show where it is now";
    }
}

// Within one order the farther draws first, by distances worked out again after anything moved.
TEST_F(Builder, AnObjectThatComesNearerDrawsLater) {
    // The names tell where the textures start out, not where they end up. At first a is 11 units
    // from the camera and b is 12, so b draws first and a, nearer, comes second.
    auto near = Texture::Create(2, 2), far = Texture::Create(2, 2);
    SpriteDrawer* a = MakeSprite("a", {0, 0, 1}, near, 0);
    SpriteDrawer* b = MakeSprite("b", {0, 0, 2}, far, 0);
    Build();
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands()[1].texture, near);
    // Now 10 units away against a's 11, so the two change places with no change to their
    // sortingOrder.
    b->transform().SetLocalPosition({0, 0, 0});
    Build();
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands()[1].texture, far) << "b is nearer now";
    // At 9 units a is the nearer again.
    a->transform().SetLocalPosition({0, 0, -1});
    Build();
    EXPECT_EQ(list.commands()[1].texture, near) << "and a again";
}

// The sprite's order of 100 is far above both canvases' but counts only among what its camera
// draws: the interface has a later pass of its own. High is made before Low, so the order found
// can't be that of creation.
TEST_F(Builder, TheInterfaceDrawsLastInCanvasOrder) {
    MakeSprite("world", {0, 0, 0}, Texture::Create(2, 2), 100);
    auto canvasAt = [](const char* name, int order, std::shared_ptr<Texture> tex) {
        GameObject* c = GameObject::Create(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        GameObject* go = GameObject::Create("Image", &c->transform());
        // Anchors from corner to corner stretch the image over its parent, so it is on the screen
        // without being given a size.
        auto* r = go->AddComponent<UiRect>();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        go->AddComponent<UiImage>()->sprite = Sprite::FromTexture(std::move(tex));
    };
    auto high = Texture::Create(2, 2), low = Texture::Create(2, 2);
    canvasAt("High", 5, high);
    canvasAt("Low", 1, low);
    Build();
    ASSERT_EQ(list.passes().size(), 2u);
    const DrawPass& ui = list.passes()[1];
    EXPECT_FALSE(ui.clear) << "over the camera's picture";
    ASSERT_EQ(ui.commandCount, 2u);
    // Commands of all passes share one list, so a pass's own must be reached through its
    // firstCommand; the world sprite's command comes before these.
    EXPECT_EQ(list.commands()[ui.firstCommand].texture, low);
    EXPECT_EQ(list.commands()[ui.firstCommand + 1].texture, high);
}

TEST_F(Builder, ArtIsDrawnOnceAsAPictureAndAgainOnlyWhenItChanges) {
    auto art = Square(Color(1, 0, 0));
    GameObject* go = GameObject::Create("Art");
    auto* drawer = go->AddComponent<ArtDrawer>();
    drawer->art = art;
    drawer->pixelsPerUnit = 5;  // 10 units: 20 px on screen
    // Other tests make pictures too, so what counts is the rise from here.
    const long before = ArtImage::madeCount();
    Build();
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& c = list.commands()[0];
    ASSERT_TRUE(c.texture) << "a picture, not the art's triangles";
    EXPECT_EQ(c.texture->width(), 20);
    EXPECT_EQ(list.triangleCount(), 2u);
    // Held for the identity check further down. Holding it also keeps the texture alive, so a new
    // one can't turn up at the same address and pass for it.
    const std::shared_ptr<Texture> first = c.texture;
    for (int i = 0; i < 5; ++i) Build();
    EXPECT_EQ(ArtImage::madeCount(), before + 1) << "made at the first frame only";

    // A passing size (a pop) stretches the picture; a size that holds gets its own picture.
    go->transform().SetLocalScale({1.2f, 1.2f, 1});
    // The first frame at the new size still shows the 20 px picture, stretched. The second finds
    // the size unchanged and makes one of 20 * 1.2 = 24 px.
    Build();
    EXPECT_EQ(ArtImage::madeCount(), before + 1);
    Build();
    EXPECT_EQ(ArtImage::madeCount(), before + 2);
    EXPECT_EQ(list.commands()[0].texture->width(), 24);
    // A size shown before comes back (a turning rotor): its picture again, not a new one.
    go->transform().SetLocalScale({1, 1, 1});
    // Two builds, because a new size would get its picture at the second: the unchanged count then
    // shows that the old one was found again.
    Build();
    Build();
    EXPECT_EQ(ArtImage::madeCount(), before + 2);
    EXPECT_EQ(list.commands()[0].texture, first);

    // The drawer shares this art, so it sees the added shape without being touched. Unlike a new
    // size, new shapes get their picture in the very next frame.
    art->Add(ArtShape::RoundedRect(2, 2, 4, 4, 0).Fill(Color(0, 0, 1)));
    Build();
    EXPECT_EQ(ArtImage::madeCount(), before + 3) << "new shapes: a new picture";
}

TEST_F(Builder, ArtWhoseShapesChangeEveryFrameIsDrawnAsTriangles) {
    auto art = Square(Color(1, 0, 0));
    auto* drawer = GameObject::Create("Art")->AddComponent<ArtDrawer>();
    drawer->art = art;
    drawer->pixelsPerUnit = 5;
    for (int i = 0; i < 4; ++i) {
        // Marks the art as changed before each build, so a picture of it would serve for one
        // frame.
        art->Invalidate();
        Build();
    }
    // The check comes after the fourth frame and says nothing of how the earlier ones were drawn.
    // A command without a texture holding as many triangles as the art's mesh means the mesh
    // itself was sent.
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_FALSE(list.commands()[0].texture);
    EXPECT_EQ(list.triangleCount(), art->mesh()->triangles().size() / 3);
}

TEST_F(Builder, BigPicturesGoOutInCells) {
    auto art = Square(Color(0, 1, 0));
    auto* drawer = GameObject::Create("Art")->AddComponent<ArtDrawer>();
    drawer->art = art;
    drawer->pixelsPerUnit = 0.2f;  // 50 units: 500 px, far past the 64 px target on every side
    Build();
    ASSERT_EQ(list.commands().size(), 1u);
    ASSERT_TRUE(list.commands()[0].texture);
    EXPECT_GT(list.triangleCount(), 2u);
    // The indices count from their command's first vertex. They can be used on the whole vertex
    // list here because the single command asserted above starts at its beginning.
    for (size_t i = 0; i + 2 < list.indices().size(); i += 3) {
        const DrawListVertex& a = list.vertices()[static_cast<size_t>(list.indices()[i])];
        const DrawListVertex& b = list.vertices()[static_cast<size_t>(list.indices()[i + 1])];
        // Sent as one quad, the picture would have an edge of 500 px and fail here.
        EXPECT_LE(std::abs(a.x - b.x), 257.0f);
        EXPECT_LE(std::abs(a.y - b.y), 257.0f);
    }
}

// Each drawer has an art of its own, so no picture can serve two of them and twelve have to be
// made.
TEST_F(Builder, AScreenOfNewArtSpreadsItsPicturesOverAFewFrames) {
    std::vector<std::shared_ptr<Art>> arts;
    for (int i = 0; i < 12; ++i) {
        arts.push_back(Square(Color(1, 0, 0)));
        auto* drawer = GameObject::Create("Art")->AddComponent<ArtDrawer>();
        drawer->art = arts.back();
        drawer->pixelsPerUnit = 1.0f / 3;  // 300 px across, over the whole target
    }
    // Art still drawn as triangles has a command without a texture, so counting the textures
    // counts the pictures.
    auto pictures = [&] {
        int n = 0;
        for (const DrawCommand& c : list.commands()) n += c.texture ? 1 : 0;
        return n;
    };
    Build();
    const int first = pictures();
    EXPECT_GE(first, 1);
    EXPECT_LT(first, 12) << "not all in one frame";
    // Compared with the number of commands, not with 12, since neighbours drawn as triangles can
    // share one command.
    EXPECT_LT(static_cast<size_t>(pictures()), list.commands().size()) << "the rest as triangles meanwhile";
    for (int i = 0; i < 11; ++i) Build();  // at this size, one picture a frame
    EXPECT_EQ(pictures(), 12);
    EXPECT_EQ(list.commands().size(), 12u);
}

// A frame in which nothing changed keeps the last list; any change that shows makes a new one, the same
// as a builder that never saw the frame before would make.
TEST_F(Builder, AFrameIsKeptOnlyWhileNothingItShowsHasChanged) {
    // One drawer of each kind the cases below change, all in one world, so a change to one is
    // noticed among the others standing still.
    auto t1 = Texture::Create(2, 2), t2 = Texture::Create(2, 2);
    SpriteDrawer* a = MakeSprite("a", {-1, 0, 0}, t1, 0);
    SpriteDrawer* b = MakeSprite("b", {1, 0, 0}, t2, 1);
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<Canvas>();
    GameObject* ui = GameObject::Create("Image", &c->transform());
    ui->AddComponent<UiRect>()->SetSizeDelta({10, 10});
    auto* image = ui->AddComponent<UiImage>();
    auto mesh = std::make_shared<Mesh>();
    mesh->AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    auto* strip = GameObject::Create("mesh")->AddComponent<MeshDrawer>();
    strip->mesh = mesh;
    auto* art = GameObject::Create("art")->AddComponent<ArtDrawer>();
    art->art = Square(Color(1, 0, 0));
    art->pixelsPerUnit = 10;
    art->transform().SetLocalPosition({0, -1, 0});
    auto* shadow = GameObject::Create("shadow")->AddComponent<ProjectedShadow>();
    GameObject* labelGo = GameObject::Create("Label", &c->transform());
    labelGo->AddComponent<UiRect>()->SetSizeDelta({30, 10});
    auto* label = labelGo->AddComponent<UiText>();
    label->text = "A";
    label->fontSize = 8;
    label->minFontSize = 4;
    GameObject* lineGo = GameObject::Create("line");
    auto* line = lineGo->AddComponent<LineDrawer>();
    line->points = {{-2, -2, 0}, {0, -1.5f, 0}, {2, -2, 0}};
    auto* word = GameObject::Create("word")->AddComponent<TextDrawer>();
    word->text = "Go";
    word->fontSize = 16;
    word->transform().SetLocalScale({5, 5, 5});  // not shrunk: no upright picture to wait for
    auto* sparks = GameObject::Create("sparks")->AddComponent<ParticleEffect>();
    // Not played yet, so the particles first appear in the case that plays them.
    sparks->burstCount = 3;
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The cases run on one world and build on each other. The particle cases, for instance, need
    // the Play of the first of them, and the line's second move needs useWorldSpace switched off
    // just before.
    const Case cases[] = {
        {"a sprite moves",
         [&] {
             a->transform().SetLocalPosition({-1.5f, 0, 0});
         }},
        {"a sprite's tint", [&] { a->color = Color(1, 0, 0); }},
        {"a sprite's picture",
         [&] {
             b->sprite = Sprite::FromTexture(t1, {0.5f, 0.5f}, 1.0f);
         }},
        {"the drawing order", [&] { a->sortingOrder = 5; }},
        {"a material's colour", [&] { b->materialInstance().SetColor(Color(0, 1, 0)); }},
        {"a material's blend", [&] { b->materialInstance().blend = BlendMode::Additive; }},
        {"the camera moves",
         [&] {
             camera->transform().SetLocalPosition({0.5f, 0, -10});
         }},
        {"the camera's background", [&] { camera->backgroundColor = Color(0, 0, 1); }},
        {"an interface colour", [&] { image->color = Color(0, 0, 0, 0.5f); }},
        {"an interface size",
         [&] {
             ui->GetComponent<UiRect>()->SetSizeDelta({20, 10});
         }},
        {"a sprite's rectangle changed in place", [&] { a->sprite->w = 1; }},
        {"an interface picture",
         [&] {
             image->sprite = Sprite::FromTexture(t2, {0.5f, 0.5f}, 1.0f);
         }},
        {"an interface picture's rectangle changed in place", [&] { image->sprite->h = 1; }},
        {"a mesh edited", [&] { mesh->Edit().vertices[2].x = 1.5f; }},
        {"a mesh's material bends it", [&] { strip->materialInstance().SetFloat("BendScale", 0.9f); }},
        {"an art's shapes",
         [&] { art->art->Add(ArtShape::RoundedRect(2, 2, 4, 4, 0).Fill(Color(0, 0, 1))); }},
        {"an art's pivot",
         [&] {
             // Written straight into the shared art: the drawer still points to the same object,
             // so comparing pointers would miss this.
             art->art->pivot = {0, 0};
         }},
        {"a shadow fades", [&] { shadow->opacity = 0.5f; }},
        {"an interface fill",
         [&] {
             image->fillMethod = FillMethod::Radial360;
             image->fillAmount = 0.5f;
         }},
        // (the art too: pictures shown at a new size, as after a zoom, settle over a few frames)
        {"objects switched off",
         [&] {
             // A picture at a new size is stretched for one frame and replaced in the next, so
             // with the art still on, the second build of the zoom case below would not be kept.
             b->gameObject().SetActive(false);
             art->gameObject().SetActive(false);
         }},
        {"the screen's size", [&] { Screen::Set(80, 48); }},
        {"the camera zooms", [&] { camera->orthographicSize = 3; }},
        {"an interface element slides",
         [&] {
             ui->transform().SetLocalPosition({3, 0, 0});
         }},
        {"the canvas's reference",
         [&] {
             c->GetComponent<Canvas>()->SetReferenceResolution({960, 540});
         }},
        {"a text's words", [&] { label->text = "B"; }},
        {"a text's alignment", [&] { label->alignment = TextAnchor::UpperLeft; }},
        {"a text's colour", [&] { label->color = Color(0, 0, 1); }},
        {"a line's points", [&] { line->points[1].y = -1; }},
        {"a line's width", [&] { line->SetWidth(0.3f); }},
        {"a line's end colour", [&] { line->endColor = Color(1, 0, 0); }},
        {"a line drawn in its moved object's space",
         [&] {
             // The points stay as they are. From here on they follow the object's transform, which
             // they did not while in world space.
             line->useWorldSpace = false;
             lineGo->transform().SetLocalPosition({0.5f, 0, 0});
         }},
        {"and its object moves again",
         [&] {
             // Only the transform changes this time, so the line has to be noticed by its object's
             // place alone.
             lineGo->transform().SetLocalPosition({0, 0.5f, 0});
         }},
        {"a world text's words", [&] { word->text = "Stop"; }},
        {"a world text's colour", [&] { word->color = Color(0, 1, 0); }},
        {"a world text's anchor",
         [&] {
             word->pivot = {0, 0};
         }},
        {"a world text moves",
         [&] {
             word->transform().SetLocalPosition({0, 1, 0});
         }},
        {"particles come", [&] { sparks->Play(); }},
        {"particles move", [&] { sparks->Simulate(0.05f); }},
        {"particles' colour", [&] { sparks->startColor = Color(0, 0, 1); }},
        {"particles go", [&] { sparks->Clear(); }},
    };
    // Counts are compared before anything is indexed, so the loops and memcmp stay within both
    // lists. Commands are matched by texture and blend, passes by their clear colour.
    auto same = [](const DrawList& x, const DrawList& y) {
        if (x.commands().size() != y.commands().size() || x.vertices().size() != y.vertices().size() ||
            x.indices() != y.indices() || x.passes().size() != y.passes().size())
            return false;
        for (size_t i = 0; i < x.commands().size(); ++i)
            if (x.commands()[i].texture != y.commands()[i].texture ||
                x.commands()[i].blend != y.commands()[i].blend)
                return false;
        for (size_t i = 0; i < x.passes().size(); ++i)
            if (!(x.passes()[i].clearColor == y.passes()[i].clearColor)) return false;
        return std::memcmp(x.vertices().data(), y.vertices().data(),
                           x.vertices().size() * sizeof(DrawListVertex)) == 0;
    };
    Build();
    Build();
    EXPECT_TRUE(builder.keptLast()) << "nothing changed";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        k.make();
        // The first build after a change must make a new list. The second, below, must keep it,
        // which also leaves a settled frame for the next case to disturb.
        Build();
        EXPECT_FALSE(builder.keptLast());
        FrameBuilder fresh;
        DrawList expected;
        fresh.Build(World::Get(), expected);
        EXPECT_TRUE(same(list, expected)) << "the frame as a fresh builder makes it";
        Build();
        EXPECT_TRUE(builder.keptLast()) << "kept again once nothing changes";
    }
    // A parameter set to the value it has is no change.
    strip->materialInstance().SetFloat("BendScale", 0.9f);
    // The value is the one set by the case that bends the mesh, so the write leaves the material
    // as it was.
    Build();
    EXPECT_TRUE(builder.keptLast());
}

// Drawers of different sizes that change every frame are collected again into buffers that keep their
// room: a moving frame allocates nothing once each has been seen.
TEST_F(Builder, MovingDrawersOfManySizesAllocateNothing) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    // A large mesh stands between two small ones, so buffers handed from one drawer to another
    // would have to grow again.
    for (int quads : {1, 40, 7}) {
        auto mesh = std::make_shared<Mesh>();
        for (int q = 0; q < quads; ++q) {
            // Lays the quads out eight to a row; q / 8 is a whole-number division and gives the
            // row. Forty quads make five rows, from -1.5 to 0.8 across and -1 to 0.4 up, all
            // within the view.
            const float x = static_cast<float>(q % 8) * 0.3f - 1.5f, y = static_cast<float>(q / 8) * 0.3f - 1;
            mesh->AddQuad({x, y, 0}, {x + 0.2f, y, 0}, {x + 0.2f, y + 0.2f, 0}, {x, y + 0.2f, 0});
        }
        GameObject::Create("mesh")->AddComponent<MeshDrawer>()->mesh = mesh;
        meshes.push_back(mesh);
    }
    // Frames that follow one another differ in frame % 5, so the vertex is somewhere else in each
    // and no frame can be kept as unchanged.
    auto move = [&](int frame) {
        for (auto& m : meshes) m->Edit().vertices[0].x = 0.01f * static_cast<float>(frame % 5);
    };
    for (int frame = 0; frame < 3; ++frame) {
        move(frame);
        Build();
    }
    // Made after the three warm-up frames, so the room they took is not counted. The loop goes on
    // from frame 3, which differs from frame 2, so the first counted frame is a moving one as
    // well.
    test_support::HeapCount count;
    for (int frame = 3; frame < 23; ++frame) {
        move(frame);
        Build();
    }
    EXPECT_EQ(count.allocations(), 0u);
}

// A turned picture waiting to be made upright keeps the frame unsettled, even in a frame whose patch failed
// on a later drawer and was rebuilt: a kept frame would stop asking for it, and its wait would start over.
TEST_F(Builder, ATurnedPictureIsMadeUprightWhileOthersChangeShape) {
    auto tex = Texture::Create(2, 2);
    tex->name = "turned";
    // It draws before the word, so a patch has already passed it when the word's new shape makes
    // the patch fail.
    SpriteDrawer* turned = MakeSprite("turned", {-1, 0, 0}, tex, 0);
    turned->transform().SetLocalRotation(Quat::Euler(0, 0, 20));
    auto* word = GameObject::Create("word")->AddComponent<TextDrawer>();
    word->fontSize = 16;
    word->sortingOrder = 1;
    // At this scale the text is not shrunk and waits for no upright picture of its own, which
    // leaves the sprite as the one waiting.
    word->transform().SetLocalScale({5, 5, 5});
    // The upright picture is known by its texture's name: that of the sprite's texture with "
    // upright" after it.
    auto upright = [&] {
        for (const DrawCommand& c : list.commands())
            if (c.texture && c.texture->name == "turned upright") return true;
        return false;
    };
    bool made = false;
    for (int i = 0; i < 6 * UprightPictures::kHoldFrames && !made; ++i) {
        // Even frames switch between two and four letters (Go at 0, Stop at 2, Go at 4), which
        // changes the number of vertices. Odd frames leave the word alone and could be kept if the
        // wait were overlooked.
        if (i % 2 == 0) word->text = i % 4 == 0 ? "Go" : "Stop";  // a new shape, then a still frame
        Build();
        made = upright();
    }
    EXPECT_TRUE(made) << "its place held all along";
}

namespace {

// Writes a rectangle straight into the list, with no world or camera, so the overdraw cases choose
// their pixels exactly. A pass must have been begun first.
void Quad(DrawList& list, float x0, float y0, float x1, float y1) {
    int* idx = nullptr;
    int base = 0;
    // Append gives room for the vertices and indices, and base is what to add to the quad's own 0
    // to 3, since the command may already hold earlier quads.
    DrawListVertex* v = list.Append(nullptr, BlendMode::Alpha, 4, 6, &idx, &base);
    v[0].x = x0, v[0].y = y0, v[1].x = x1, v[1].y = y0, v[2].x = x1, v[2].y = y1, v[3].x = x0, v[3].y = y1;
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) idx[i] = base + quad[i];
}

}  // namespace

// Overdraw counts the screen's pixels each triangle fills, only within the screen, and only on it.
TEST(Overdraw, CountsFilledScreenPixelsOverTheScreen) {
    // The expected value is in screens: pixels filled, divided by the 64 * 48 = 3072 of the
    // screen. Something covered twice counts twice.
    struct Case {
        const char* what;
        std::function<void(DrawList&)> make;
        double expected;
    };
    // The quarter fills 32 * 24 = 768 of 3072 pixels, or 0.25. The one half off the screen spans x
    // 32 to 96 and y -24 to 24, of which 32 to 64 and 0 to 24 are on it: 768 again.
    const Case cases[] = {
        {"nothing", [](DrawList&) {}, 0},
        {"the screen once", [](DrawList& l) { Quad(l, 0, 0, 64, 48); }, 1},
        {"a quarter", [](DrawList& l) { Quad(l, 0, 0, 32, 24); }, 0.25},
        {"twice over", [](DrawList& l) { Quad(l, 0, 0, 64, 48), Quad(l, 0, 0, 64, 48); }, 2},
        {"half of it off the screen", [](DrawList& l) { Quad(l, 32, -24, 96, 24); }, 0.25},
        {"far beyond every edge", [](DrawList& l) { Quad(l, -1000, -1000, 1000, 1000); }, 1},
        {"into a texture: not the screen",
         [](DrawList& l) {
             // Opens a second pass after the screen's, which stays empty; the quad goes into the
             // texture and adds nothing.
             l.BeginPass(Texture::CreateTarget(8, 8), true, Color::Black());
             Quad(l, 0, 0, 64, 48);
         },
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DrawList list;
        // No target means the screen. The pass is begun before the case runs, so its quads land
        // there unless it begins another.
        list.BeginPass(nullptr, true, Color::Black());
        k.make(list);
        EXPECT_NEAR(FrameBuilder::Overdraw(list, 64, 48), k.expected, 1e-6);
    }
}
