/*
 * Registers the templates for worms, bubbles and touch effects, and builds the scenery that scenes
 * share: worm paths, water, bubble sources, trees, grass and shadows. The pieces refer to each
 * other by template path: a worm spot names its worm, the worm its head, body and sparkle, and a
 * bubble source its bubble, so RegisterSceneryTemplates has to run before any of these are
 * created. The builders create objects, set their tuning values and return the object or its main
 * component. Worm speeds, spacing and curves share one conversion factor, kWormPathTimePerUnit,
 * and must keep using it together.
 */
#include "content/scenery/Scenery.hpp"

#include <cmath>
#include <iterator>

#include "content/art/NatureArt.hpp"
#include "content/common/Build.hpp"
#include "content/common/Celebrate.hpp"
#include "content/sounds/sound_paths.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/resources.hpp"
#include "engine/time/time.hpp"
#include "game/scenery/AmbientWaterWaveSet.hpp"
#include "game/scenery/BubbleBlower.hpp"
#include "game/scenery/LeafsAnim.hpp"
#include "game/scenery/LineCurve.hpp"
#include "game/scenery/Water2DBack.hpp"
#include "game/scenery/WindLeaf.hpp"
#include "game/scenery/Worm.hpp"

namespace content {

using namespace engine;

namespace {

// Draws the worm trail's picture on the first call and returns the same texture afterwards, so all
// trails share it.
std::shared_ptr<Texture> TrailTexture() {
    static std::shared_ptr<Texture> tex;
    if (tex) return tex;
    const int W = 32, H = 16;
    tex = Texture::Create(W, H, Color::Clear());
    Color slime = Color::FromHex("#fff6b0c0"), dot = Color::FromHex("#ffd23fe0");
    // The slime leaves three clear rows at the top and bottom but fills the full width, so that
    // repeated tiles join along the trail without a gap.
    for (int y = 3; y < H - 3; ++y)
        for (int x = 0; x < W; ++x) tex->SetPixel(x, y, slime);
    for (int y = 5; y < 11; ++y)
        for (int x = 10; x < 18; ++x) tex->SetPixel(x, y, dot);
    tex->wrap = TextureWrap::Repeat;
    tex->Touch();
    return tex;
}

// Registers three templates for one look: the worm under path, and its parts under path/Head and
// path/Body. The builders run later, so they capture the names and the look by value.
void RegisterWorm(const std::string& path, WormLook look) {
    const std::string head = path + "/Head", body = path + "/Body";
    Resources::RegisterTemplate(head, [look](GameObject& root) {
        auto* d = root.AddComponent<ArtDrawer>();
        d->art = WormHeadArt(look);
        d->pixelsPerUnit = 150;
        // One above the body's 30, so the head covers the part behind it where they overlap.
        d->sortingOrder = 31;
        // Taps find the worm through its parts.
        root.AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.2f};
    });
    Resources::RegisterTemplate(body, [look](GameObject& root) {
        auto* d = root.AddComponent<ArtDrawer>();
        d->art = WormBodyArt(look);
        d->pixelsPerUnit = 150;
        d->sortingOrder = 30;
        root.AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.2f};
    });
    Resources::RegisterTemplate(path, [head, body](GameObject& root) {
        auto* worm = root.AddComponent<game::Worm>();
        worm->headTemplate = head;
        worm->bodyTemplate = body;
        worm->partsCount = 5;
        // Paths count kWormPathTimePerUnit path time per world unit: about a third of a unit a second.
        worm->speed = 1.0f * kWormPathTimePerUnit;
        // A spacing of 0.42 world units, converted like the speed above; changing only one of them
        // would alter the worm's proportions or its pace.
        worm->dstAlongParts = 0.42f * kWormPathTimePerUnit;
        worm->squeeseSpeed = 6;
        worm->squeezeUpFactor = 0.08f;
        worm->rndStandperiod = {3, 6};
        // Only the path is stored, so it does not matter that the sparkle is registered after the
        // worms.
        worm->trailHeadTemplate = kSparkleTemplate;
        worm->scaleFactor = 2;
    });
}

}  // namespace

void RegisterSceneryTemplates() {
    RegisterConfettiTemplate();
    // The list is shared by all touch reactions. It is replaced, not extended, so registering
    // again does not duplicate sounds.
    game::TouchReaction::soundPaths.assign(std::begin(sounds::kReactions), std::end(sounds::kReactions));
    Resources::RegisterTemplate(kTouchSparkleTemplate, [](GameObject& root) {
        auto* fx = root.AddComponent<ParticleEffect>();
        fx->burstCount = 14;
        // Activating the object is enough to fire the burst; no separate start call is needed.
        fx->playOnActivate = true;
        fx->lifetime = {0.45f, 0.8f};
        fx->speed = {1.5f, 3.5f};
        fx->size = {0.25f, 0.45f};
        fx->endSize = 0.2f;
        fx->gravity = {0, -1};
        fx->startColor = Color::FromHex("#fff3a0");
        fx->endColor = Color::FromHex("#ff9f1c00");
        // Shares the worms' layer with the trail sparkle, whose order is 3, so a touch burst at 60
        // shows above it.
        fx->sortingLayer = game::Worm::kWormLayer;
        fx->sortingOrder = 60;
    });
    RegisterWorm(kGreenWormTemplate, WormLook::Green);
    RegisterWorm(kPinkWormTemplate, WormLook::Pink);
    Resources::RegisterTemplate(kBubbleTemplate, [](GameObject& root) {
        // The bubble system spawns from this template, so the root carries the Particle component
        // next to its picture.
        root.AddComponent<game::Particle>();
        auto* d = root.AddComponent<ArtDrawer>();
        d->art = BubbleArt();
        d->pixelsPerUnit = 100;
        d->sortingOrder = 40;
    });
    Resources::RegisterTemplate(kSparkleTemplate, [](GameObject& root) {
        auto* fx = root.AddComponent<ParticleEffect>();
        fx->emissionRate = 14;
        // Unlike the touch burst, this effect emits steadily for as long as it is active.
        fx->burstCount = 0;
        fx->playOnActivate = true;
        fx->lifetime = {0.4f, 0.7f};
        fx->speed = {0.3f, 0.8f};
        fx->size = {0.06f, 0.12f};
        fx->gravity = {0, 0.5f};
        fx->startColor = Color::FromHex("#fff3a0");
        fx->endColor = Color::FromHex("#ffd23f00");
        fx->sortingLayer = game::Worm::kWormLayer;
        fx->sortingOrder = 3;
    });
}

// Makes an object answer touches in the given way. Null gives null, so the result of a failed
// creation can be passed straight in. Spin, Wiggle and Puff get their own tuning; other kinds keep
// the component's defaults. Each call adds another component, so call it once per object.
game::TouchReaction* Reacts(GameObject* go, game::TouchReaction::Kind kind) {
    if (!go) return nullptr;
    auto* r = go->AddComponent<game::TouchReaction>();
    r->kind = kind;
    if (kind == game::TouchReaction::Kind::Spin) r->duration = 0.6f;
    if (kind == game::TouchReaction::Kind::Wiggle) r->amount = 0.12f;
    if (kind == game::TouchReaction::Kind::Puff) r->amount = 0.15f;
    return r;
}

// Prepares a large background object for touches: it sparkles, is marked as backdrop and gets no
// extra touch margin. Null is passed through as in Reacts.
game::TouchReaction* Backdrop(GameObject* go) {
    game::TouchReaction* r = Reacts(go, game::TouchReaction::Kind::Sparkle);
    if (!r) return nullptr;
    r->backdrop = true;
    r->padding = 0;
    r->burstTemplate = kTouchSparkleTemplate;
    return r;
}

// Must match the paths given to RegisterWorm; a new worm has to be added in both places.
std::vector<std::string> WormTemplates() {
    return {kGreenWormTemplate, kPinkWormTemplate};
}

game::WormCurveInfo* WormSpot(const std::string& name, Vec3 at, std::vector<Vec3> points,
                              const WormSpotSettings& settings, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    auto* curve = go->AddComponent<game::LineCurve>();
    curve->points = std::move(points);
    // The inverse of the factor that RegisterWorm multiplies by. Both sides need the same constant
    // for lengths given in world units to hold along the curve.
    curve->speed = 1 / kWormPathTimePerUnit;
    auto* spot = go->AddComponent<game::WormCurveInfo>();
    spot->wormTemplate = settings.wormTemplate;
    spot->rndShowUpDelay = settings.showUpDelay;
    spot->angleShift = 0;  // the head art faces +x; its heading runs from the tail to the head
    spot->useTrail = settings.useTrail;
    // Spots without a trail get no material. Those with one each have their own material over the
    // shared texture.
    if (settings.useTrail) {
        spot->lineMaterial = std::make_shared<Material>("WormTrail");
        spot->lineMaterial->SetMainTexture(TrailTexture());
    }
    return spot;
}

// Builds two layers of water and returns the front one. The position is that of the surface: the
// top is at 0 and the bottom at minus the depth, so the water extends downwards from it. The back
// layer is a child and moves along with the front.
game::Water2D* WaterStrip(const std::string& name, Vec3 at, const WaterSettings& settings) {
    GameObject* front = GameObject::Create(name);
    front->transform().SetLocalPosition(at);
    auto* frontDrawer = front->AddComponent<MeshDrawer>();
    frontDrawer->material = std::make_shared<Material>("Water");
    frontDrawer->material->SetMainTexture(WaterTexture());
    // Slightly transparent, so that the darker back layer shows through.
    frontDrawer->material->SetColor(Color::FromHex("#ffffffe8"));
    frontDrawer->sortingOrder = settings.sortingOrder;
    auto* water = front->AddComponent<game::Water2D>();
    water->density = settings.columns;
    water->width = settings.width;
    water->top = 0;
    water->bottom = -settings.depth;
    water->tiling = 0.125f;  // a tile every 2 world units
    water->waterSpeed = 0.02f;

    GameObject* back = GameObject::Create(name + "Back", &front->transform());
    // A little further from the camera, matching the sorting order one below the front's.
    back->transform().SetLocalPosition({0, 0, 0.05f});
    auto* backDrawer = back->AddComponent<MeshDrawer>();
    backDrawer->material = std::make_shared<Material>("WaterBack");
    backDrawer->material->SetMainTexture(WaterTexture());
    backDrawer->material->SetColor(Color::FromHex("#7fb8ff"));
    backDrawer->sortingOrder = settings.sortingOrder - 1;
    auto* behind = back->AddComponent<game::Water2DBack>();
    // Width and column count are set on the front strip only; the back layer is given that strip
    // to work from instead.
    behind->frontWater = water;
    behind->shiftAgainstFrontWater = 0.25f;
    behind->top = 0;
    behind->bottom = -settings.depth;
    behind->tiling = 0.1f;
    // The opposite sign to the front's speed makes the two layers drift against each other.
    behind->waterSpeed = -0.015f;

    // Two slow swells a third of the way in from each side.
    for (float where : {0.3f, 0.7f}) {
        auto* ambient = front->AddComponent<game::AmbientWaterWaveSet>();
        ambient->water2D = water;
        // The source is counted in columns, not world units: with 40 columns the swells start at
        // about 12 and 28.
        ambient->waveSpot->source = where * static_cast<float>(settings.columns);
        ambient->waveSpot->limmit = 0.02f;
        ambient->waveSpot->powerFactor = 0.001f;
        ambient->waveSpot->waveWScale = 2;
        ambient->waveSpot->waveSpeed = 1.3f;
        ambient->waveSpot->maxCovering = 4;
    }
    return water;
}

// Builds a bubble source with its pop effect as a child. With blowing set, a BubbleBlower is added
// to the same object, after the system it accompanies.
game::MyParticleSystem* Bubbles(const std::string& name, Vec3 at, bool blowing) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    GameObject* burstGo = GameObject::Create("Pop", &go->transform());
    auto* burst = burstGo->AddComponent<ParticleEffect>();
    burst->burstCount = 10;
    burst->speed = {1, 2.2f};
    burst->size = {0.06f, 0.12f};
    burst->gravity = {0, -3};
    burst->startColor = Color::FromHex("#e1f5fe");
    burst->endColor = Color::FromHex("#9fe3ff00");
    // One above the bubble's 40, so the pop is drawn over the bubbles.
    burst->sortingOrder = 41;
    auto* system = go->AddComponent<game::MyParticleSystem>();
    system->particleTemplate = kBubbleTemplate;
    system->spawnPeriod = 0.7f;
    system->maxParticle = 20;
    system->startColor = Color::White();
    system->endColor = Color::FromHex("#ffd6f5");
    // Per fixed step: with a drag divisor of 1.25 a bubble rises at about 4 × its acceleration per step.
    system->startXAccelerationRange = {-0.0006f, 0.0006f};
    // By the rule above, this range settles at 0.01 to 0.016 units a step. Starting speeds are at
    // most 0.01, so bubbles gather speed after they appear.
    system->startYAccelerationRange = {0.0025f, 0.004f};
    system->startXVelocityRange = {-0.004f, 0.004f};
    system->startYVelocityRange = {0.004f, 0.01f};
    system->startLifeRange = {4, 6.5f};
    system->startEndScale = {0.25f, 0.75f};
    system->velRndSpeedUp = {0.003f, 0.001f};
    system->envDensity = 1.25f;
    system->blowParticle = burst;
    if (blowing) go->AddComponent<game::BubbleBlower>();
    return system;
}

// Builds a trunk with a crown above it. The scale is on the root, so the crown's height follows
// it: at scale 0.5 the crown sits 0.95 up. The tree uses two sorting orders, the given one and the
// next.
GameObject* SwayingTree(const std::string& name, Vec3 at, float scale, int sortingOrder) {
    GameObject* tree = GameObject::Create(name);
    tree->transform().SetLocalPosition(at);
    tree->transform().SetLocalScale({scale, scale, 1});
    ArtObject("Trunk", TrunkArt(),
              {.pixelsPerUnit = 100, .sortingOrder = sortingOrder, .parent = &tree->transform()});
    GameObject* crown = ArtObject("Crown", CrownArt(),
                                  {.position = {0, 1.9f, 0},
                                   .pixelsPerUnit = 100,
                                   .sortingOrder = sortingOrder + 1,
                                   .parent = &tree->transform()});
    // The wind acts on the crown alone and leaves the trunk still, while the touch reaction on the
    // root moves both.
    auto* leaves = crown->AddComponent<game::LeafsAnim>();
    leaves->windPower = 0.12f;
    leaves->scalePower = 0.03f;
    Reacts(tree, game::TouchReaction::Kind::Bounce);
    return tree;
}

GameObject* GrassTuft(const std::string& name, Vec3 at, float scale, float windPower, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({scale, scale, 1});
    // A strip of quads up the picture, so the bend curves.
    auto mesh = std::make_shared<Mesh>();
    engine::Mesh::Data& shape = mesh->Edit();
    constexpr int kRows = 4;
    const float w = 2.0f, h = 1.6f;
    // Four quads need five rows of vertices, hence the inclusive bound. Rows are 0.4 apart and
    // start at y = 0, so the object's position is the foot of the tuft.
    for (int r = 0; r <= kRows; ++r) {
        float v = static_cast<float>(r) / kRows;
        shape.vertices.push_back({-w / 2, v * h, 0});
        shape.vertices.push_back({w / 2, v * h, 0});
        // Row 0 of the texture is its top.
        shape.uv.push_back({0, 1 - v});
        shape.uv.push_back({1, 1 - v});
    }
    for (int r = 0; r < kRows; ++r) {
        // Each row adds a left and a right vertex, so row r starts at 2r. For r = 1 the triangles
        // are 2, 3, 5 and 2, 5, 4, both wound the same way.
        int b = 2 * r;
        shape.triangles.insert(shape.triangles.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
    auto* drawer = go->AddComponent<MeshDrawer>();
    drawer->mesh = mesh;
    drawer->material = std::make_shared<Material>("Grass");
    drawer->material->SetMainTexture(GrassTexture());
    drawer->material->SetFloat(game::WindLeaf::kBendScale, 0.5f);
    drawer->sortingOrder = sortingOrder;
    auto* wind = go->AddComponent<game::WindLeaf>();
    wind->power = windPower;
    wind->bendMultiplier = 0.35f;
    // A random starting time keeps neighbouring tufts from swaying in step.
    wind->time = Random::Range(0.0f, 6.0f);
    return go;
}

// Only describes a shadow and creates nothing; ShadowUnder uses it so that shadows made either way
// share the same two scale factors.
game::ShadowShape GroundShadow(Vec3 shift, Vec2 size, int sortingOrder) {
    return {.shift = shift,
            .size = size,
            .sortingOrder = sortingOrder,
            .yUpScaleFactor = 0.6f,
            .aUpScaleFactor = 0.8f};
}

// Creates the described shadow, links it to the owner and returns its object.
GameObject* ShadowUnder(GameObject& owner, Vec3 shift, Vec2 size, int sortingOrder) {
    return game::LinkShadow(owner, GroundShadow(shift, size, sortingOrder));
}

}  // namespace content
