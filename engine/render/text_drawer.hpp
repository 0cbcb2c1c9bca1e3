// Text in the world: a line (or lines) of UTF-8 text as a tinted quad in the object's plane.
#pragma once

#include <string>

#include "engine/render/drawer.hpp"
#include "engine/render/text_raster.hpp"

namespace engine {

class TextDrawer : public Drawer {
    ENGINE_COMPONENT(TextDrawer)
  public:
    std::string text;
    Color color = Color::White();
    float lineHeight = 0.5f;  // world units between baselines
    int fontSize = 64;        // raster pixels per line (sharpness)
    bool bold = true;
    TextAlign align = TextAlign::Center;
    Vec2 pivot{0.5f, 0.5f};  // where the object sits in the text's box

    void Collect(DrawSink& out) const override;
    void DescribeForDump(Json& object) const override;

  private:
    mutable TextMemo memo_;
};

}  // namespace engine
