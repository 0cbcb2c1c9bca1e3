// The showcase's motion and its one answer: turns the wheels, bobs the car, and counts taps on the play
// button into the ring.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

namespace game {

class ShowcaseDirector : public engine::Component {
    ENGINE_COMPONENT(ShowcaseDirector)
  public:
    static constexpr int kSteps = 8;  // taps that fill the ring

    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::GameObject> wheels[2];
    engine::Ref<engine::UiImage> fill;
    engine::Ref<engine::UiText> counter;
    int count = 5;

    void Tap();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    float baseY_ = 0;
};

}  // namespace game
