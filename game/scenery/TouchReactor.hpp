// One way to find what a touch reached among the decorations: every touch start goes to the interface
// element under it, else to the nearest decoration whose drawing it lands on, else to the backdrop.
// It never takes a touch from anyone: buttons, cards, plates and vehicles answer as before, and where
// one of those is under the finger no decoration answers. Nothing answers while interface input is off
// or a pop-up is open.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "game/core/Singleton.hpp"

namespace game {

class TouchReaction;

class TouchReactor : public Singleton<TouchReactor> {
    ENGINE_COMPONENT(TouchReactor)
  public:
    void AfterInitInstance() override {}

    // The reaction a touch at this screen point reaches, with the finger on its plane; none when the
    // touch belongs to someone else or to nothing.
    TouchReaction* Find(engine::Vec2 screen, engine::Vec3& at) const;
    // A clip of the shared set, never the one handed out last; none when the set is empty.
    std::shared_ptr<engine::AudioClip> NextClip();

  protected:
    void OnFrame() override;

  private:
    bool Listening() const;

    std::vector<std::shared_ptr<engine::AudioClip>> clips_;
    bool loaded_ = false;
    int last_ = -1;
    uint32_t state_ = 0x9e3779b9u;  // its own draw, so the game's random sequence is untouched
};

}  // namespace game
