// A radial progress ring: its owner sets value (0..1); the ring fills that far and shifts its colour
// from start to end.
#pragma once

#include "engine/ui/ui_image.hpp"

namespace game {

class BindCircleForImage : public engine::Component {
    ENGINE_COMPONENT(BindCircleForImage)
  public:
    static constexpr float kMinFill = 0.001f;

    engine::Ref<engine::UiImage> CircleImage;
    engine::Color start{1, 1, 1, 1};
    engine::Color end{1, 1, 1, 1};
    float value = 0;

    void ClearPause();

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
