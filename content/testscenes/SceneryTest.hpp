// The test scene "SceneryTest": the living scenery together on one meadow by a pond. A worm crawls
// along the meadow leaving a trail, a tree sways and tufts of grass bend in the wind, a car hops with
// its shadow shrinking under it, a boat sails to and fro making waves and turning to face its way,
// bubbles rise from the pond and pop, a pinwheel turns, and a wooden board falls flat on its face and
// stands up again, over and over. A frame-rate readout sits in the corner.
#pragma once

namespace content {

void RegisterSceneryTestScene();

}  // namespace content
