// Animation clips: named, with a length and a wrap mode, made of tracks. A track animates one
// property of an object addressed by a path relative to the animated root ("" is the root itself,
// "Arm/Hand" a descendant, found by names) with a curve. Properties: local position, local rotation
// (euler degrees, each axis its own track), local scale, activation (on when the value > 0.5), and the
// colour channels of the first ColorTarget on the object. Events call a named method
// (GameObject::SendMessage on the root) when playback passes their time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.hpp"

namespace engine {

class Transform;

enum class ClipProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,  // local euler angles, degrees
    ScaleX,
    ScaleY,
    ScaleZ,
    Active,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};

// Once: plays to the end, holds the last pose and stops. Loop: starts over. PingPong: forth and back.
enum class WrapMode { Once, Loop, PingPong };

struct ClipTrack {
    std::string path;  // relative to the animated root; "" = the root
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};

struct ClipEvent {
    float time = 0;
    std::string method;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0;  // seconds; 0 = the last key time of its tracks (see duration())
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    AnimationClip() = default;
    AnimationClip(std::string n, float len, WrapMode wrap = WrapMode::Once)
        : name(std::move(n)), length(len), wrapMode(wrap) {}

    AnimationClip& Add(std::string path, ClipProperty property, AnimationCurve curve);
    AnimationClip& AddEvent(float time, std::string method);

    // length when set, else the latest key time of any track.
    float duration() const;
    // Clip-local time for a playing time (wrapped or clamped by the wrap mode).
    float LocalTime(float playTime) const;
    // Poses the objects under root as they are at clip-local time t. Missing paths are skipped.
    void Sample(Transform& root, float t) const;
};

using ClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
