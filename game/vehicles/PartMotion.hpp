// How a scene moves a part of a vehicle built from its parts (the drawings say which part moves how).
#pragma once

namespace game {

enum class PartMotion {
    Fixed,        // stays with the body
    Roll,         // turns about its centre (wheels, the tail rotor): negative angles roll forward
    SpinFlat,     // a rotor seen edge-on: swing its x scale between -1 and 1
    SpinUpright,  // a propeller seen edge-on: swing its y scale between -1 and 1
    Swing,        // rocks a little about its centre (the excavator's arm)
    Blink,        // an eye: squeeze its y scale to close it
    Lift,         // turns up about its pivot and back (the fire truck's ladder, the bin lifter)
    Pop,          // grows and shrinks about its centre (the bus's stop sign)
    Churn,        // shows its frames in turn (the mixer's drum going round)
    Drift,        // smoke: rises, grows and fades
    Flash,        // a beacon's glow: hidden at rest, blinking in actions (not part of the still picture)
    Crank,        // a coupling rod: circles with the wheels' turn, staying level (the train's)
};

}  // namespace game
