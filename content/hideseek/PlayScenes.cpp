/*
 * Passes the registering of all play scenes on to RegisterHideSeekScenes.
 */
#include "content/hideseek/PlayScenes.hpp"

#include "content/hideseek/HideSeekScenes.hpp"

namespace content {

void RegisterPlayScenes() {
    RegisterHideSeekScenes();
}

}  // namespace content
