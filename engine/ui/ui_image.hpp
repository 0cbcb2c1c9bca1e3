// Interface images: a sprite, vector art, or a plain colour filling the rectangle, optionally keeping
// the picture's proportions, optionally filled radially (a pie slice from an origin, amount 0..1).
// Art is drawn once into a picture at the size it is shown (see ArtImage).
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/art/art_image.hpp"
#include "engine/render/drawer_inputs.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {

enum class FillMethod { None, Radial360 };
enum class FillOrigin { Bottom, Right, Top, Left };

class UiImage : public UiGraphic {
    ENGINE_COMPONENT(UiImage)
  public:
    std::shared_ptr<Sprite> sprite;  // or
    std::shared_ptr<Art> art;        // neither: a plain rectangle of color
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    float fillAmount = 1;
    bool fillClockwise = true;

    void Collect(DrawSink& out) const override;
    uint64_t inputsStamp() const override;

  private:
    struct Fields {
        Color color;
        ArtInputs art;
        bool preserveAspect = false;
        FillMethod fillMethod = FillMethod::None;
        FillOrigin fillOrigin = FillOrigin::Bottom;
        float fillAmount = 1;
        bool fillClockwise = true;
        bool operator==(const Fields&) const = default;
    };
    using Inputs = WithSprite<Fields>;
    Inputs::Reading inputs() const;
    static void Draw(const Inputs& in, const UiBox& rect, ArtImage& image, DrawSink& out);
    mutable ArtImage image_;
    InputsMemo<Inputs, UiBox> memo_;
};

}  // namespace engine
