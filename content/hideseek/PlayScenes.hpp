// The play scenes: the hide-and-seek scenes that the vehicles' gameRelated name.
#pragma once

namespace content {

void RegisterPlayScenes();

}  // namespace content
