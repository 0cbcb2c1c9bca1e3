/*
 * Moves a boat along a sine path, takes its height from the water strip and steers a wave spot.
 * OnCreate fixes the centre and gives the spot to the strip; OnFrame then updates that same shared
 * spot.
 */
#include "game/scenery/SailAcross.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/time.hpp"

namespace game {

void SailAcross::OnCreate() {
    base_ = transform().position();
    if (Water2D* w = water.get()) {
        wave_ = std::make_shared<WaveSpot>();
        wave_->limmit = 0.03f;
        wave_->powerFactor = 0.002f;
        wave_->maxCovering = 3;
        wave_->waveWScale = 4;
        wave_->waveSpeed = 2;
        w->AddSpot(wave_);
    }
}

void SailAcross::OnFrame() {
    float t = static_cast<float>(engine::Time::time());
    // Computed from the clock rather than summed, so the boat cannot drift away from base_.
    float x = base_.x + halfRange * std::sin(t * speed);
    float y = base_.y;
    Water2D* w = water.get();
    if (w && !w->vertices.empty() && w->quad_w > 0) {
        // The column under the boat, in the strip's own space.
        float local = x - w->transform().position().x;
        // The fraction is dropped and the ends are clamped: with quad_w 0.5, an offset of 1.7
        // gives column 3.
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

}  // namespace game
