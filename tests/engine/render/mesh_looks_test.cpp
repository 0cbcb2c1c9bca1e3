// Meshes whose vertex colours carry a look of the picture (brightness, saturation, contrast), as a
// baked jigsaw does, and the shared adjusted copies of a picture.
#include <gtest/gtest.h>

#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {

// The quads meet at x = 0 but share no vertices there, so each keeps its own colour right up to
// the seam.
std::shared_ptr<Mesh> TwoQuads(Color left, Color right) {
    auto m = std::make_shared<Mesh>();
    m->AddQuad({-2, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-2, 1, 0}, left);
    m->AddQuad({0, -1, 0}, {2, -1, 0}, {2, 1, 0}, {0, 1, 0}, right);
    return m;
}

TEST(MeshLooks, EachLookOfAMeshIsOneBatchOverThePictureAdjustedByIt) {
    testing_render::SoftwareScene scene;
    auto picture = Texture::Create(4, 4, Color{0.8f, 0.2f, 0.2f, 1});
    GameObject* go = GameObject::Create("Baked");
    auto* d = go->AddComponent<MeshDrawer>();
    // The three numbers are brightness, saturation and contrast, packed into a colour so that a
    // vertex can carry them. 0, 1, 1 leaves a picture as it is.
    const Color pale = Material::EncodeAdjust(0.2f, 0.3f, 0.8f), normal = Material::EncodeAdjust(0, 1, 1);
    d->mesh = TwoQuads(pale, normal);
    d->material = std::make_shared<Material>();
    d->material->adjustFromVertexColor = true;
    d->material->SetMainTexture(picture);
    std::vector<DrawBatch> out;
    d->Collect(out);
    ASSERT_EQ(out.size(), 2u);
    // Decoded again rather than written out, so the lookup below uses the very values the drawer
    // reads from the vertices.
    ColorAdjust a = Material::DecodeAdjust(pale);
    EXPECT_NEAR(a.brightness, 0.2f, 1e-6f);
    EXPECT_NEAR(a.saturation, 0.3f, 1e-6f);
    EXPECT_NEAR(a.contrast, 0.8f, 1e-6f);
    EXPECT_EQ(out[0].texture, Material::AdjustedTexture(picture, a));  // shared, not made again
    EXPECT_NE(out[0].texture, picture);
    EXPECT_EQ(out[1].texture, picture);  // the normal look is the picture itself
    for (const DrawBatch& b : out) {
        EXPECT_EQ(b.vertices.size(), 4u);  // only the vertices its triangles use
        EXPECT_EQ(b.indices.size(), 6u);
        // The colour has been spent on choosing the texture; left in place it would tint the
        // picture as well.
        for (const DrawVertex& v : b.vertices) EXPECT_EQ(v.color, Color::White());
    }
    // The pale look really is paler, and drawn so.
    const auto& px = out[0].texture->pixels();
    // The second byte of a pixel began at 0.2 x 255 = 51, and the pale look has to raise it.
    EXPECT_GT(px[1], 0.2f * 255);
}

// Both conditions are needed. First the flag is off with a picture set, then on without one, and
// in either case the two colours stay in a single batch.
TEST(MeshLooks, WithoutTheFlagOrAPictureVertexColoursStayTints) {
    testing_render::SoftwareScene scene;
    GameObject* go = GameObject::Create("Plain");
    auto* d = go->AddComponent<MeshDrawer>();
    d->mesh = TwoQuads(Color{1, 0, 0, 1}, Color{0, 1, 0, 1});
    d->material = std::make_shared<Material>();
    d->material->SetMainTexture(Texture::Create(2, 2));
    std::vector<DrawBatch> out;
    d->Collect(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].vertices[0].color, (Color{1, 0, 0, 1}));
    d->material->adjustFromVertexColor = true;
    d->material->SetMainTexture(nullptr);
    // Emptied so that the count is of the second call alone.
    out.clear();
    d->Collect(out);
    ASSERT_EQ(out.size(), 1u);
}

TEST(MeshLooks, ManyMaterialsOfOnePictureAndLookShareOneAdjustedCopy) {
    auto picture = Texture::Create(4, 4, Color{0.3f, 0.6f, 0.9f, 1});
    // Holding the first copy also keeps its address in use, so the last check cannot be fooled by
    // a new texture placed at the same spot.
    std::shared_ptr<Texture> first;
    // Sixteen separate materials with equal values: the copy is found by picture and look, not by
    // material.
    for (int i = 0; i < 16; ++i) {
        Material m;
        m.SetFloat("_Brightness", 0.1f);
        m.SetFloat("_Saturation", 0.5f);
        auto t = m.AdjustedTexture(picture);
        if (!first) first = t;
        EXPECT_EQ(t, first);
    }
    picture->Touch();  // a changed picture is adjusted afresh
    Material m;
    m.SetFloat("_Brightness", 0.1f);
    m.SetFloat("_Saturation", 0.5f);
    EXPECT_NE(m.AdjustedTexture(picture), first);
}

}  // namespace
