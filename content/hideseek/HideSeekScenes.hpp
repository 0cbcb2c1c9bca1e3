// The hide-and-seek scenes ("Play_Farm", "Play_Building_Site", "Play_Town", "Play_Harbour", "Play_Sky"):
// each a place of its own with its plates (templates "Plates/<scene>/<kind>"), its places, scenery and
// music. A vehicle's row in the vehicle table names its scene.
#pragma once

#include <string>
#include <vector>

namespace content {

void RegisterHideSeekScenes();
// The scenes' short names ("Farm", ...), in the order they are registered.
std::vector<std::string> HideSeekScenes();

}  // namespace content
