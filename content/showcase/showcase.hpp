// The showcase scene "Showcase": every kind of drawing the engine does, in one bright picture.
#pragma once

namespace content {

void RegisterShowcase();

}  // namespace content
