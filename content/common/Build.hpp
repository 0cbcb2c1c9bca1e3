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

// A world object drawing art at a position (art units / ppu = world units).
engine::GameObject* ArtObject(const std::string& name, std::shared_ptr<engine::Art> art, engine::Vec3 pos,
                              float ppu, int order, engine::Transform* parent = nullptr);

// The persistent scene camera: perspective at z = -10 looking along +z.
engine::Camera* AddCamera(engine::GameObject& go, engine::Color background);

engine::Canvas* AddCanvas(engine::GameObject& go, int sortingOrder);
engine::UiRect* Rect(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                     engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size);
// Centred at pos from one anchor point of the parent.
engine::UiRect* Place(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
engine::UiText* Text(const std::string& name, engine::Transform* parent, const std::string& text, float size,
                     engine::Color color);
engine::UiImage* Image(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Art> art,
                       engine::Color color = engine::Color::White());
// A round, bright button with a picture; onClick runs on a tap.
engine::UiButton* Button(const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Art> face, engine::Vec2 anchor, engine::Vec2 pos,
                         engine::Vec2 size, std::function<void()> onClick);

}  // namespace content
