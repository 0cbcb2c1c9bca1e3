// A short answer of a decoration to a touch: a squash-and-stretch bounce, a wiggle, a spin, a blink or a
// puff, and a friendly sound. The kind and the numbers are content; TouchReactor finds what was touched.
// The motion is applied on top of the pose the object had when it started and gives that pose back at
// its end, so a second touch while it plays starts it again from the same rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event_log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class TouchReaction : public engine::Component {
    ENGINE_COMPONENT(TouchReaction)
  public:
    enum class Kind { Bounce, Wiggle, Spin, Blink, Puff, Sparkle };

    Kind kind = Kind::Bounce;
    float duration = 0.45f;  // seconds
    float amount = 0.22f;    // scale fraction (bounce, puff), degrees / 100 (wiggle)
    // The backdrop (sky, meadow) answers only where nothing else does, with a burst at the finger.
    bool backdrop = false;
    std::string burstTemplate;  // spawned at the finger (Sparkle); "" for none
    // False when the object's owner answers the touch itself and calls React (a card): the reactor
    // then leaves the touch alone.
    bool byReactor = true;
    // Touch area: the drawn bounds of this object and its children, grown by this fraction.
    float padding = 0.1f;

    // The clips every reaction draws from; content sets them once.
    static inline std::vector<std::string> soundPaths;

    // Starts the motion and, unless the owner plays its own, the sound; at is the finger on the
    // object's plane (world).
    void React(engine::Vec3 at, bool withSound = true);
    bool isReacting() const { return time_ >= 0; }
    int reactionCount() const { return count_; }
    // The world box of what this object draws, grown by padding; false when it draws nothing.
    bool TouchBounds(engine::Bounds& out) const;

    // A dump shows the kind, whether it is moving now and how many times it answered.
    void DescribeForDump(engine::Json& object) const override;

  protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    void Apply(float t);
    void Rest();
    void PlaySound();

    float time_ = -1;
    engine::Vec3 restScale_{1, 1, 1};
    engine::Quat restRotation_;
    int count_ = 0;
};

}  // namespace game
