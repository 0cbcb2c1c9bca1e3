// The object tree dump: {"frame", "screen", "objects": [...]} for every object of the loaded scenes and
// of the survivors, parents before children: where it is in the world and on screen, how it is turned
// (degrees about z) and scaled, and the screen box of what it draws itself. Components add fields
// through DescribeForDump.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event_log.hpp"
#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class TreeDump {
  public:
    // Maps a world point of an object to screen pixels from the lower-left through the camera that
    // draws the object, or nothing when the point lies behind that camera.
    using Projector = std::function<std::optional<Vec2>(const GameObject&, Vec3 world)>;
    // Made anew for every dump, so that it can gather the cameras once.
    using ProjectorMaker = std::function<Projector()>;
    static void SetProjector(ProjectorMaker m);
    static Json Build(long frame);
    static bool Write(const std::string& path, long frame);
};

}  // namespace engine
