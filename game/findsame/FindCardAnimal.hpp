// The find-the-same mascot: a vehicle character beside the table that cheers at each pair and, when
// the table is cleared, sends up a stream of bubbles the child can pop; the stream thins out in its
// last three seconds.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ParticleEffect;
}

namespace game {

class Animal;
class MyParticleSystem;
class TouchLocalController;

class FindCardAnimal : public engine::Component {
    ENGINE_COMPONENT(FindCardAnimal)
  public:
    engine::Ref<Animal> animal;
    bool emmitParticle = false;
    float emmitTime = 0;
    float emmitRate = 0.15f;
    float winTime = 0;
    engine::Vec2 emmitRateRange;
    engine::Ref<MyParticleSystem> myParticleSystem;
    engine::Ref<engine::ParticleEffect> blowParticles;
    float ttime = 0;
    bool isAlreadyTapped = false;

    // A bubble counts as hit within this distance of the touch, in the table's plane.
    static constexpr float kPopRadius = 0.35f;
    static constexpr float kScale = 0.13f;

    void HappyAnim();
    void SadAnim() {}
    void WinAnim(float winTime);
    void CancelParticle();
    bool BlowUpParticle(TouchLocalController* touchLocalController);

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override { isAlreadyTapped = false; }

  private:
    void EmitStep();
};

}  // namespace game
