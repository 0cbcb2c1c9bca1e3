// Art drawers: vector art in the world, art units scaled by pixelsPerUnit (as sprites are). The art
// is drawn once into a picture at the size it is shown and then drawn as one quad (see ArtImage).
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/art/art_image.hpp"
#include "engine/render/drawer.hpp"
#include "engine/render/drawer_inputs.hpp"

namespace engine {

class ArtDrawer : public Drawer {
    ENGINE_COMPONENT(ArtDrawer)
  public:
    std::shared_ptr<Art> art;
    Color color = Color::White();  // multiplies the art's own colours
    float pixelsPerUnit = 100;
    bool flipX = false;

    void Collect(DrawSink& out) const override;
    uint64_t inputsStamp() const override;

  private:
    struct Inputs {
        ArtInputs art;
        Color color;
        float pixelsPerUnit = 100;
        bool flipX = false;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    static void Draw(const Inputs& in, const Mat4& world, ArtImage& image, DrawSink& out);
    mutable ArtImage image_;
    InputsMemo<Inputs, Mat4> memo_;
};

}  // namespace engine
