// Small animation clips the scene recipes share.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/clip.hpp"

namespace content {

// A clip that scales the object at path ("" the animated root itself) evenly in x and y through the
// (time, scale) keys; its length is the last key's time.
std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, engine::WrapMode wrap,
                                                 std::initializer_list<engine::Keyframe> keys,
                                                 const std::string& path = "");

}  // namespace content
