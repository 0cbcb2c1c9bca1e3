// The curtain template: two striped panels that meet in the middle, and a vehicle peeking out.
#pragma once

namespace content {

inline constexpr const char* kCurtainTemplate = "Transitions/Curtain";
void RegisterCurtainTemplate();

}  // namespace content
