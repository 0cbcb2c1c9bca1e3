// How the process's heap hands memory back. Pictures come and go in big blocks (a screen's art, a scene's
// pictures); left to itself the C library keeps freed big blocks inside its heap, where smaller
// allocations later pin them, and a long run's memory creeps up with every scene change.
#pragma once

namespace engine {

// Big blocks (1 MiB and more: pictures of 512 x 512 pixels and up) get pages of their own, given back to the
// system when freed. Once per process; the engine calls it when made.
void SetUpHeap();

}  // namespace engine
