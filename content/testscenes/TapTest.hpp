// The test scene "TapTest": one cheerful car to tap in front of the main camera, with the play scene's
// tap dispatch (SceneController and its tracker), the tap sound, the car's reaction and a localized
// name label. A tap at the screen's centre hits the car.
#pragma once

namespace content {

void RegisterTapTestScene();

}  // namespace content
