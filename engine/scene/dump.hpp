// The object tree dump: {"frame", "screen", "objects": [...]} for every object of the loaded scenes and
// of the survivors, parents before children. Components add fields through DescribeForDump.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event_log.hpp"
#include "engine/core/math.hpp"

namespace engine {

class TreeDump {
  public:
    // Maps a world point to screen pixels from the lower-left, or nothing when behind the camera.
    using Projector = std::function<std::optional<Vec2>(Vec3)>;
    static void SetProjector(Projector p);
    static Json Build(long frame);
    static bool Write(const std::string& path, long frame);
};

}  // namespace engine
