// A play scene for each vehicle, named by its template's gameRelated ("Play_<Name>").
#pragma once

namespace content {

void RegisterPlayScenes();

}  // namespace content
