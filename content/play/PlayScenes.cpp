/*
 * Passes the registration of the play scenes on to the hide-and-seek scenes.
 */
#include "content/play/PlayScenes.hpp"

#include "content/play/HideSeekScenes.hpp"

namespace content {

void RegisterPlayScenes() {
    RegisterHideSeekScenes();
}

}  // namespace content
