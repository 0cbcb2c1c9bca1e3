/*
 * Checks two effects that a mesh drawer works into its vertices from float parameters of its
 * material: a sideways bend of positions and a turn of texture coordinates. A small strip is
 * collected with and without the parameters, and the resulting vertices are compared by index. The
 * engine is created first in each test, because the strip is a game object.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/mesh_effects.hpp"

using namespace engine;

namespace {

// A 1 x 2 strip standing on y = 1 at x = 3, in three rows.
MeshDrawer* Strip() {
    auto mesh = std::make_shared<Mesh>();
    Mesh::Data& shape = mesh->Edit();
    // Row r holds vertices 2r and 2r + 1, left then right, with v at 0, 0.5 and 1. So 0 and 1 are
    // the foot, 3 is halfway up and 5 is a tip.
    for (int r = 0; r <= 2; ++r) {
        float y = 1 + static_cast<float>(r);
        shape.vertices.push_back({0, y, 0});
        shape.vertices.push_back({1, y, 0});
        shape.uv.push_back({0, 0.5f * static_cast<float>(r)});
        shape.uv.push_back({1, 0.5f * static_cast<float>(r)});
    }
    shape.triangles = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
    GameObject* go = GameObject::Create("Strip");
    go->transform().SetPosition({3, 0, 0});
    auto* d = go->AddComponent<MeshDrawer>();
    d->mesh = mesh;
    return d;
}

std::vector<DrawVertex> Drawn(const MeshDrawer& d) {
    // Takes the first batch, which is the whole strip, or gives an empty vector when nothing was
    // drawn.
    DrawSink out;
    d.Collect(out);
    return out.empty() ? std::vector<DrawVertex>{} : out[0].vertices;
}

}  // namespace

TEST(MeshEffects, BendLeansTheTopAndKeepsTheFoot) {
    Engine engine;
    MeshDrawer* d = Strip();
    auto plain = Drawn(*d);
    d->materialInstance().SetFloat(MeshEffects::kBendScale, 0.5f);
    EXPECT_EQ(Drawn(*d)[5].position, plain[5].position) << "0.5 stands straight";

    // The lean is (0.8 - 0.5) x height 2 x v squared: 0.6 at the tip, 0.15 halfway where v is 0.5,
    // and nothing at the foot.
    d->materialInstance().SetFloat(MeshEffects::kBendScale, 0.8f);
    auto bent = Drawn(*d);
    EXPECT_EQ(bent[0].position, plain[0].position) << "the foot stays";
    EXPECT_NEAR(bent[3].position.x - plain[3].position.x, 0.3f * 2 * 0.25f, 1e-5f) << "halfway up: a quarter";
    EXPECT_NEAR(bent[5].position.x - plain[5].position.x, 0.3f * 2, 1e-5f)
        << "the tip leans 0.3 of the height";
    EXPECT_EQ(bent[5].position.y, plain[5].position.y);
}

TEST(MeshEffects, SwirlTurnsTextureCoordinatesAboutTheCentre) {
    Engine engine;
    MeshDrawer* d = Strip();
    d->materialInstance().SetFloat(MeshEffects::kRotateSin, 1);  // a quarter turn
    d->materialInstance().SetFloat(MeshEffects::kRotateCos, 0);
    // Vertex 1 lies at (0.5, -0.5) from the centre (0.5, 0.5). The quarter turn makes that (0.5,
    // 0.5), which is (1, 1) again as a coordinate.
    auto v = Drawn(*d);
    EXPECT_NEAR(v[1].uv.x, 1, 1e-6f) << "(1, 0) goes to (1, 1)";
    EXPECT_NEAR(v[1].uv.y, 1, 1e-6f);
    d->materialInstance().SetFloat(MeshEffects::kRotateSin, 0);
    d->materialInstance().SetFloat(MeshEffects::kRotateCos, 1);
    EXPECT_EQ(Drawn(*d)[1].uv, (Vec2{1, 0})) << "unturned, as a destroyed swirl leaves it";
}
