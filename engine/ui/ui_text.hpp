// Interface texts: UTF-8 text placed in the rectangle by alignment, at a size in canvas units (so it
// is rasterised at the screen's own resolution and stays sharp), optionally wrapped to the width.
#pragma once

#include <string>

#include "engine/render/text_raster.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class UiText : public UiGraphic {
    ENGINE_COMPONENT(UiText)
  public:
    UiText() { raycastTarget = false; }
    std::string text;
    float fontSize = 48;  // canvas units per line
    bool bold = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;

    void Collect(DrawSink& out) const override;
    void DescribeForDump(Json& object) const override { object["text"] = text; }

  private:
    mutable TextMemo memo_;
};

}  // namespace engine
