/*
 * Registers a scene builder that makes a camera, then a director component, then hands that
 * director to two building steps. The first draws the world: shapes, a mesh, a textured line, text
 * and sprites, with the textures and the rainbow mesh computed here in code. The second lays out
 * the canvas. Both steps store the objects they make in the director, and the second also reads
 * the director's count and sends button taps to it, so the director has to exist before either
 * runs.
 */
#include "content/showcase/showcase.hpp"

#include <cmath>
#include <string>

#include "content/common/Build.hpp"
#include "content/showcase/showcase_art.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_drawer.hpp"
#include "engine/render/mesh_drawer.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/render/text_drawer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/showcase/ShowcaseDirector.hpp"

namespace content {

using namespace engine;

namespace {

using game::ShowcaseDirector;

// Art on a sorting layer of the showcase.
GameObject* LayeredArt(const char* name, std::shared_ptr<Art> art, Vec3 pos, float ppu, const char* layer,
                       int order, Transform* parent = nullptr) {
    GameObject* go =
        ArtObject(name, std::move(art),
                  {.position = pos, .pixelsPerUnit = ppu, .sortingOrder = order, .parent = parent});
    // The layer is set on the drawer afterwards; the result of GetComponent is used unchecked, so
    // this relies on ArtObject having put an ArtDrawer on the object.
    go->GetComponent<ArtDrawer>()->sortingLayer = layer;
    return go;
}

// Art that fails to parse costs a warning in the log and a placeholder picture, so one bad drawing
// does not stop the scene from being built.
std::shared_ptr<Art> ParseArt(const char* json) {
    auto a = Art::Parse(json);
    if (!a) {
        Log::Warning("showcase art: " + a.error());
        return Art::Placeholder();
    }
    return *a;
}

// A soft round dot in the middle of a square tile (trails repeat it along their length).
std::shared_ptr<Texture> DotTexture() {
    auto t = Texture::Create(32, 32, Color::Clear());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Distance from the tile's centre, measured from the pixel's own centre, hence the
            // half.
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            // Opaque up to 8 pixels from the centre and gone at 9: a distance of 8.5 gives alpha
            // 0.5. The dot is thus about 18 pixels wide in a 32 pixel tile, and the clear margin
            // becomes the gap between repeated dots.
            t->SetPixel(x, y, {1, 1, 1, Clamp01(9.0f - d)});
        }
    t->wrap = TextureWrap::Repeat;
    return t;
}

// A bubble: a clear disc with a bright rim and a highlight.
std::shared_ptr<Texture> BubbleTexture() {
    const int n = 96;
    auto t = Texture::Create(n, n, Color::Clear());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float cx = x + 0.5f - n / 2.0f, cy = y + 0.5f - n / 2.0f;
            // 0 in the centre and 1 at radius 47, one pixel inside the texture's border.
            float d = std::hypot(cx, cy) / (n / 2.0f - 1);
            // Softens the outline over about one pixel: at radius 46 this is already 1, at 47 it
            // is 0.
            float edge = Clamp01((1 - d) * n / 2.0f);
            // The fourth power keeps the middle clear and gathers the brightness at the rim: alpha
            // is 0.25 in the centre, about 0.29 halfway out and close to 0.85 just before the edge
            // fades.
            float a = (0.25f + 0.6f * d * d * d * d) * edge;
            // The highlight sits about 16 pixels off centre on both axes. It is full within 2.3
            // pixels of its own middle and fades out by 13.8.
            float h = std::hypot(cx + n * 0.17f, cy + n * 0.17f) / (n * 0.12f);
            float hi = Clamp01(1.2f - h);
            t->SetPixel(x, y, {1, 1, 1, Clamp01(a + hi)});
        }
    return t;
}

// A half ring whose vertex colours run through the rainbow from outside to inside.
std::shared_ptr<Mesh> RainbowMesh() {
    auto m = std::make_shared<Mesh>();
    engine::Mesh::Data& shape = m->Edit();
    // One colour for each ring of vertices, so raising the ring count needs more entries here.
    const Color bands[] = {Color::FromHex("#ff5a5a"), Color::FromHex("#ffa53b"), Color::FromHex("#ffe44d"),
                           Color::FromHex("#6ee36e"), Color::FromHex("#52b8ff"), Color::FromHex("#9b7bff")};
    const int rings = 6, segs = 64;
    const float outer = 7.4f, inner = 5.6f;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s <= segs; ++s) {
            float a = kPi * static_cast<float>(s) / segs;
            // Radii step inward by 0.36, from 7.4 for ring 0 to 5.6 for ring 5.
            float rad = outer - (outer - inner) * static_cast<float>(r) / (rings - 1);
            shape.vertices.push_back({std::cos(a) * rad, std::sin(a) * rad, 0});
            Color c = bands[r];
            c.a = 0.9f;
            shape.colors.push_back(c);
            shape.uv.push_back({static_cast<float>(s) / segs, static_cast<float>(r) / (rings - 1)});
        }
    // Six rings enclose five strips, and the colours blend across each strip. Every ring has segs
    // + 1 = 65 vertices, so for r = 1, s = 2 the corners are 67, 68 on the outer ring and 132, 133
    // on the inner one.
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segs; ++s) {
            int a = r * (segs + 1) + s, b = a + 1, c = a + segs + 1, d = c + 1;
            shape.triangles.insert(shape.triangles.end(), {a, b, d, a, d, c});
        }
    return m;
}

void BuildWorld(ShowcaseDirector& director) {
    // Defines the layer names that the drawers below refer to.
    SortingLayers::Define({"Background", "Default", "Front"});

    GameObject* rainbow = GameObject::Create("Rainbow");
    rainbow->transform().SetLocalPosition({-1.0f, -3.7f, 0});
    auto* rm = rainbow->AddComponent<MeshDrawer>();
    rm->mesh = RainbowMesh();
    rm->sortingLayer = "Background";

    Color cloud = Color::FromHex("#ffffff");
    auto cloudArt =
        Shapes({ArtShape::Circle({0, 0}, 50).Fill(cloud), ArtShape::Circle({65, 35}, 62).Fill(cloud),
                ArtShape::Circle({135, 22}, 52).Fill(cloud), ArtShape::Circle({185, -5}, 38).Fill(cloud),
                ArtShape::RoundedRect(-45, -45, 265, 60, 30).Fill(cloud)});
    // Both clouds share one art; 150 pixels per unit instead of 110 makes the second about 73% of
    // the first's size.
    LayeredArt("Cloud", cloudArt, {6.3f, 2.6f, 0}, 110, "Background", 1);
    LayeredArt("Cloud2", cloudArt, {-3.6f, 2.3f, 0}, 150, "Background", 1);

    // The larger, half transparent circle shows as a glow round the solid one.
    auto sun = Shapes({ArtShape::Circle({0, 0}, 125).Fill(Color::FromHex("#ffe9707f")),
                       ArtShape::Circle({0, 0}, 100)
                           .Fill(Color::FromHex("#ffd93b"))
                           .Stroke(Color::FromHex("#ff9f1c"), 12)});
    LayeredArt("Sun", sun, {-7.6f, 3.6f, 0}, 100, "Background", 2);

    // Orders rise from the hills (0 and 1) through the trail (2) to the car (5) and its wheels
    // (6).
    LayeredArt("HillBack", Shapes({ArtShape::Ellipse({0, 0}, 900, 300).Fill(Color::FromHex("#7ddc6a"))}),
               {-5.5f, -5.6f, 0}, 100, "Default", 0);
    LayeredArt("HillFront", Shapes({ArtShape::Ellipse({0, 0}, 1300, 330).Fill(Color::FromHex("#4cc35a"))}),
               {4.0f, -6.6f, 0}, 100, "Default", 1);

    GameObject* trail = GameObject::Create("Trail");
    auto* line = trail->AddComponent<LineDrawer>();
    // 41 points run left from x = 0.2, just behind the car, to -6.6, through nearly three waves.
    // The first point is the car's end, so the line starts opaque and ends at a quarter of that
    // alpha.
    for (int i = 0; i <= 40; ++i) {
        float x = 0.2f - i * 0.17f;
        line->points.push_back({x, -3.35f + 0.35f * std::sin(i * 0.45f), 0});
    }
    line->SetWidth(0.32f);
    line->textureMode = LineTexture::Tile;
    line->textureScale = 3;
    line->startColor = Color::FromHex("#ffffff");
    line->endColor = Color::FromHex("#ffffff40");
    line->material = std::make_shared<Material>("Trail");
    line->material->SetMainTexture(DotTexture());
    line->sortingOrder = 2;

    GameObject* car = LayeredArt("Car", ParseArt(showcase_art::kCar), {2.8f, -3.0f, 0}, 100, "Default", 5);
    auto wheel = ParseArt(showcase_art::kWheel);
    const float wheelX[2] = {-1.14f, 0.88f};
    for (int i = 0; i < 2; ++i) {
        // The wheels are children of the car, so these positions are relative to it and they
        // follow when it moves.
        GameObject* w = LayeredArt(i == 0 ? "WheelBack" : "WheelFront", wheel, {wheelX[i], -0.02f, 0}, 100,
                                   "Default", 6, &car->transform());
        director.wheels[i] = w;
    }
    director.car = car;

    GameObject* sign = GameObject::Create("Sign");
    sign->transform().SetLocalPosition({2.8f, 0.6f, 0});
    auto* text = sign->AddComponent<TextDrawer>();
    text->text = "Vroom!";
    text->lineHeight = 1.0f;
    text->fontSize = 96;
    text->color = Color::FromHex("#ff6b1a");
    text->sortingLayer = "Front";

    // The four bubbles share this white sprite; each gets its own tint and scale.
    auto bubble = Sprite::FromTexture(BubbleTexture());
    struct B {
        Vec3 p;
        float s;
        const char* c;
    };
    const B bubbles[] = {{{-6.2f, 0.4f, 0}, 1.2f, "#ffb3e6"},
                         {{-4.6f, 1.6f, 0}, 0.8f, "#b3f0ff"},
                         {{-7.4f, -0.9f, 0}, 0.6f, "#fff3a6"},
                         {{7.6f, 0.8f, 0}, 1.0f, "#c9b3ff"}};
    int i = 0;
    for (const B& b : bubbles) {
        GameObject* go = GameObject::Create("Bubble" + std::to_string(i++));
        go->transform().SetLocalPosition(b.p);
        go->transform().SetLocalScale({b.s, b.s, 1});
        auto* s = go->AddComponent<SpriteDrawer>();
        s->sprite = bubble;
        s->color = Color::FromHex(b.c);
        s->sortingLayer = "Front";
        // The name above has already advanced i, so Bubble1 and Bubble3 are the mirrored ones,
        // with their highlight on the other side.
        s->flipX = i % 2 == 0;
    }
}

void BuildInterface(ShowcaseDirector& director) {
    GameObject::Create("EventDispatcher")->AddComponent<UiEventDispatcher>();
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    Transform* canvas = &canvasGo->transform();

    const std::string title = "Vroom! Машина! Żółw";
    // The same text and box as the title, made before it and shifted 5 right and 6 down.
    UiText* shadow = Text("TitleShadow", canvas, title, 104, Color::FromHex("#1d4e8966"));
    Rect(&shadow->gameObject(), {.anchorMin = {0.5f, 1},
                                 .anchorMax = {0.5f, 1},
                                 .pivot = {0.5f, 1},
                                 .anchoredPosition = {5, -42},
                                 .sizeDelta = {1800, 150}});
    UiText* t = Text("Title", canvas, title, 104, Color::White());
    Rect(&t->gameObject(), {.anchorMin = {0.5f, 1},
                            .anchorMax = {0.5f, 1},
                            .pivot = {0.5f, 1},
                            .anchoredPosition = {0, -36},
                            .sizeDelta = {1800, 150}});

    GameObject* button = GameObject::Create("PlayButton", canvas);
    Rect(button, {.anchorMin = {1, 0},
                  .anchorMax = {1, 0},
                  .pivot = {1, 0},
                  .anchoredPosition = {-70, 60},
                  .sizeDelta = {250, 250}});
    auto* face = button->AddComponent<UiImage>();
    face->art = ParseArt(showcase_art::kPlayButton);
    face->preserveAspect = true;
    auto* b = button->AddComponent<UiButton>();
    UiText* label = Text("Label", &button->transform(), "Tap me!", 56, Color::FromHex("#1d4e89"));
    // Anchored along the button's top edge with the pivot at its own bottom, so it sits 6 above
    // the button. The width is added to the button's: 250 + 160 = 410.
    Rect(&label->gameObject(), {.anchorMin = {0, 1},
                                .anchorMax = {1, 1},
                                .pivot = {0.5f, 0},
                                .anchoredPosition = {0, 6},
                                .sizeDelta = {160, 80}});

    GameObject* ring = GameObject::Create("FillRing", canvas);
    Rect(ring, {.anchorMin = {0, 0},
                .anchorMax = {0, 0},
                .pivot = {0, 0},
                .anchoredPosition = {70, 60},
                .sizeDelta = {250, 250}});
    auto* back = ring->AddComponent<UiImage>();
    back->art =
        Shapes({ArtShape::Circle({0, 0}, 100).Fill(Color::FromHex("#ffffff80")).Stroke(Color::White(), 8)});
    GameObject* fillGo = GameObject::Create("Fill", &ring->transform());
    // Stretched to the ring and 36 smaller in each direction: 214 by 214 inside 250.
    Rect(fillGo, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-36, -36}});
    auto* fill = fillGo->AddComponent<UiImage>();
    fill->art = Shapes({ArtShape::Circle({0, 0}, 100).Fill(Color::FromHex("#ff8a1f"))});
    fill->raycastTarget = false;
    fill->fillMethod = FillMethod::Radial360;
    fill->fillOrigin = FillOrigin::Top;
    // Starts from the director's count, as the number below does, so the two agree before the
    // first tap. The cast keeps the division from dropping the fraction.
    fill->fillAmount = static_cast<float>(director.count) / ShowcaseDirector::kSteps;
    UiText* count = Text("Count", &ring->transform(), std::to_string(director.count), 96, Color::White());
    FillParent(&count->gameObject());

    director.fill = fill;
    director.counter = count;
    // The listener holds a Ref and tests it on each click, so a tap after the director is gone
    // does nothing.
    Ref<ShowcaseDirector> d(&director);
    b->onClick.AddListener([d] {
        if (d) d->Tap();
    });
}

}  // namespace

void RegisterShowcase() {
    SceneManager::Register("Showcase", [](Scene&) {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        // Everything in the world is placed at z = 0, so the camera stands back from it.
        camGo->transform().SetLocalPosition({0, 0, -10});
        auto* cam = camGo->AddComponent<Camera>();
        cam->backgroundColor = Color::FromHex("#8fd8ff");
        auto* director = GameObject::Create("Showcase")->AddComponent<ShowcaseDirector>();
        BuildWorld(*director);
        BuildInterface(*director);
    });
}

}  // namespace content
