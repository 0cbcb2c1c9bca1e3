// A boat's way across a water strip: to and fro about where it was put, riding the strip's surface
// and pushing a wave along with it while it moves fast. Shared by the scenes with water.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/scenes/Water2D.hpp"
#include "game/scenes/WaveSpot.hpp"

namespace content {

// Sails to and fro across a water strip, riding its surface and pushing a wave along with it.
class SailAcross : public engine::Component {
    ENGINE_COMPONENT(SailAcross)
  public:
    engine::Ref<game::Water2D> water;
    float halfRange = 3, speed = 0.45f;

  protected:
    void OnCreate() override {
        base_ = transform().position();
        if (game::Water2D* w = water.get()) {
            wave_ = std::make_shared<game::WaveSpot>();
            wave_->limmit = 0.03f;
            wave_->powerFactor = 0.002f;
            wave_->maxCovering = 3;
            wave_->waveWScale = 4;
            wave_->waveSpeed = 2;
            w->AddSpot(wave_);
        }
    }
    void OnFrame() override {
        float t = static_cast<float>(engine::Time::time());
        float x = base_.x + halfRange * std::sin(t * speed);
        float y = base_.y;
        game::Water2D* w = water.get();
        if (w && !w->vertices.empty() && w->quad_w > 0) {
            // The column under the boat, in the strip's own space.
            float local = x - w->transform().position().x;
            int column = std::clamp(static_cast<int>(local / w->quad_w), 0, w->density);
            y = w->transform().TransformPoint(w->vertices[static_cast<size_t>(2 * column + 1)]).y;
            if (wave_) {
                wave_->source = static_cast<float>(column);
                // Strongest mid-stroke, calm at the turns.
                if (std::fabs(std::cos(t * speed)) > 0.3f)
                    wave_->ToMoveState();
                else
                    wave_->ToUnMoveState();
            }
        }
        transform().SetPosition({x, y, base_.z});
    }

  private:
    engine::Vec3 base_;
    std::shared_ptr<game::WaveSpot> wave_;
};

}  // namespace content
