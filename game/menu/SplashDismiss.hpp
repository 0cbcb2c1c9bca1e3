// The splash picture's way out. It shows only on the main menu's first start of a run; it stands
// holdTime seconds (real time), or until the first touch or the back key, then lifts up off the screen
// in liftTime seconds and switches its object off. The touch that sends it away is caught by the picture;
// from the next frame on it no longer catches touches, so a toddler's taps reach the page beneath even
// while it is still lifting.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class SplashDismiss : public engine::Component {
    ENGINE_COMPONENT(SplashDismiss)
  public:
    engine::Ref<engine::UiImage> image;  // the picture; the one on the same object when left unset
    float holdTime = 1;
    float liftTime = 0.3f;
    bool firstStartOnly = true;

    // Starts the lift at once (nothing when it is already going).
    void Leave();
    bool leaving() const { return leaving_; }

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    static bool TouchBegan();
    void Lift(float dt);

    float shown_ = 0;
    float lifted_ = 0;
    bool leaving_ = false;
    bool released_ = false;
};

}  // namespace game
