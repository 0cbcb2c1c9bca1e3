// Small builders the scene recipes share: art objects, interface rectangles, texts, images, buttons.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/art/art.hpp"
#include "engine/art/art_drawer.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"

namespace content {

// The palette: bright, friendly, high-contrast colours.
namespace palette {
inline engine::Color Sky() {
    return engine::Color::FromHex("#8fd8ff");
}
inline engine::Color Grass() {
    return engine::Color::FromHex("#5ccf5c");
}
inline engine::Color Sun() {
    return engine::Color::FromHex("#ffd93b");
}
inline engine::Color Ink() {
    return engine::Color::FromHex("#1d3557");
}
inline engine::Color Cream() {
    return engine::Color::FromHex("#fff8e7");
}
}  // namespace palette

std::shared_ptr<engine::Art> Shapes(std::initializer_list<engine::ArtShape> shapes);

// Where a world object drawing art stands, how many art units make a world unit, and its draw order.
struct ArtPlacement {
    engine::Vec3 position{0, 0, 0};
    float pixelsPerUnit = 100;
    int sortingOrder = 0;
    engine::Transform* parent = nullptr;
};

// Where an interface element sits in its parent: the fields of UiRect, centred by default.
struct RectLayout {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 anchoredPosition{0, 0};
    engine::Vec2 sizeDelta{0, 0};
};

// An element of a fixed size centred at position from one anchor point of its parent.
struct Placement {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{0, 0};
    engine::Vec2 size{0, 0};
};

engine::GameObject* ArtObject(const std::string& name, std::shared_ptr<engine::Art> art,
                              const ArtPlacement& placement);

// The persistent scene camera: perspective at z = -10 looking along +z.
engine::Camera* AddCamera(engine::GameObject& go, engine::Color background);
// A gallery scene's own camera: orthographic, 100 pixels a unit on a 720-pixel-high screen.
engine::Camera* AddGalleryCamera(engine::Color background);
// A world text centred at pos, size units high, in the ink colour (gallery captions).
void WorldLabel(const std::string& text, engine::Vec3 pos, float size, int sortingOrder);

engine::Canvas* AddCanvas(engine::GameObject& go, int sortingOrder);
engine::UiRect* Rect(engine::GameObject* go, const RectLayout& layout);
engine::UiRect* Place(engine::GameObject* go, const Placement& placement);
// The whole of the parent's rectangle.
engine::UiRect* FillParent(engine::GameObject* go);
engine::UiText* Text(const std::string& name, engine::Transform* parent, const std::string& text, float size,
                     engine::Color color);
engine::UiImage* Image(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Art> art,
                       engine::Color color = engine::Color::White());
// A round, bright button with a picture; onClick runs on a tap.
engine::UiButton* Button(const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Art> face, const Placement& placement,
                         std::function<void()> onClick);

}  // namespace content
