// A full-screen splash picture: scaled uniformly so that it covers the whole screen.
#pragma once

#include <algorithm>

#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

// Scales the image by the larger of the two screen-to-picture ratios, so the other side may spill
// over: a 1000x500 picture on a 2000x1500 canvas gets max(2, 3) = 3. Repeating this every frame
// follows changes of canvas size.
class MenuSplashScreen : public engine::Component {
    ENGINE_COMPONENT(MenuSplashScreen)
  public:
    engine::Ref<engine::UiImage> image;

    virtual void updateScale() {
        engine::UiImage* img = image.get();
        engine::UiRect* r = img ? img->rect() : nullptr;
        if (!r) return;
        engine::Vec2 size = r->rectSize();
        // An empty rect would mean dividing by zero; the old scale stays until a later frame.
        if (size.x <= 0 || size.y <= 0) return;
        engine::Canvas* canvas = r->canvas();
        engine::Vec2 screen = canvas ? canvas->size() : engine::Vec2{size.x, size.y};
        float s = std::max(screen.x / size.x, screen.y / size.y);
        img->transform().SetLocalScale({s, s, 1});
    }

  protected:
    void OnCreate() override {
        image = gameObject().GetComponent<engine::UiImage>();
        updateScale();
    }
    void OnFrame() override { updateScale(); }
};

}  // namespace game
