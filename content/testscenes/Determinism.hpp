// The test scene "Determinism": engine behaviour only (its two components, in game/testscenes, use the
// engine alone: no game services, no content that changes with the game's look), so that a scripted run of it
// is the same run after run and changes only when the engine's behaviour does. A wheel turns with frame time,
// dice roll the seeded random source on a timed invocation, a routine waits, a body falls under the physics
// step, touches are logged and answered with a generated beep, and a label is drawn with the data folder's
// font. The golden test hashes its event log and a frame.
#pragma once

namespace content {

void RegisterDeterminismScene();

}  // namespace content
