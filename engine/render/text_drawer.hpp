// Text in the world: a line (or lines) of UTF-8 text as a tinted quad in the object's plane.
#pragma once

#include <string>

#include "engine/render/drawer.hpp"
#include "engine/render/drawer_inputs.hpp"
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
    uint64_t inputsStamp() const override;
    void DescribeForDump(Json& object) const override;

  private:
    // What the quad follows from besides where the object is: the fields and the fonts (by generation).
    struct Fields {
        Color color;
        float lineHeight = 0;
        int fontSize = 0;
        bool bold = false;
        TextAlign align = TextAlign::Center;
        Vec2 pivot;
        uint64_t generation = 0;
        bool operator==(const Fields&) const = default;
    };
    struct Inputs : Fields {
        std::string text;
        // The drawer's own text is read where it lives, so a steady frame copies no string.
        struct Reading : Fields {
            const std::string* text = nullptr;
        };
        Inputs() = default;
        explicit Inputs(const Reading& r) : Fields(r), text(*r.text) {}
        bool operator==(const Reading& r) const {
            return static_cast<const Fields&>(*this) == static_cast<const Fields&>(r) && text == *r.text;
        }
    };
    Inputs::Reading inputs() const;
    mutable TextMemo memo_;
    InputsMemo<Inputs, Mat4> inputsMemo_;
};

}  // namespace engine
