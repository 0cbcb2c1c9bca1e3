// The clip table: every clip the sound generator writes, one row each. The build reads its list of
// outputs from the rows' ".path" fields (content/tables/tables.cmake), so a row added here is generated,
// installed and rebuilt when missing, with no other list to keep in step.
#include <iterator>

#include "content/tools/soundgen/soundgen.hpp"

namespace soundgen {

const Clip kClips[] = {
    // The interface click and the tap on a scene object; the particle system's pops; the name banner's
    // opening sounds.
    {.path = "Sounds/FX/click", .make = Click},
    {.path = "Sounds/FX/tap", .make = Tap},
    {.path = "Sounds/FX/pops1", .make = [] { return Pop(0); }},
    {.path = "Sounds/FX/pops2", .make = [] { return Pop(1); }},
    {.path = "Sounds/FX/pops3", .make = [] { return Pop(2); }},
    {.path = "Sounds/FX/pops4", .make = [] { return Pop(3); }},
    {.path = "Sounds/FX/pops5", .make = [] { return Pop(4); }},
    {.path = "Sounds/FX/banner1", .make = BannerBells},
    {.path = "Sounds/FX/banner2", .make = BannerSwish},
    // The hide-and-seek plates: each kind of plate plays one of its own.
    {.path = "Sounds/Plates/rustle1", .make = [] { return Rustle(0); }},
    {.path = "Sounds/Plates/rustle2", .make = [] { return Rustle(1); }},
    {.path = "Sounds/Plates/knock1", .make = [] { return Knock(0); }},
    {.path = "Sounds/Plates/knock2", .make = [] { return Knock(1); }},
    {.path = "Sounds/Plates/thud", .make = Thud},
    {.path = "Sounds/Plates/whoosh", .make = Whoosh},
    // The jigsaw: a piece turning over, and the finished card.
    {.path = "Sounds/FX/PieceTurn", .make = PieceChime},
    {.path = "Sounds/FX/PuzzleBuilded", .make = PuzzleFanfare},
    // A finished jigsaw, table or scene: the celebration's tune.
    {.path = "Sounds/FX/CheerTune", .make = CheerTune},
    // A touched decoration: these take turns, never the same twice in a row.
    {.path = "Sounds/FX/react1", .make = [] { return Reaction(0); }},
    {.path = "Sounds/FX/react2", .make = [] { return Reaction(1); }},
    {.path = "Sounds/FX/react3", .make = [] { return Reaction(2); }},
    {.path = "Sounds/FX/react4", .make = [] { return Reaction(3); }},

    // The emergency vehicles' first actions; in their Action_Fart folders, so they join its random pool.
    {.path = "Sounds/Fire_Truck/Action_Fart/fire-car-sirene", .make = FireSiren},
    {.path = "Sounds/Ambulance/Action_Fart/ambulance_action", .make = AmbulanceSiren},
    {.path = "Sounds/Police_Car/Action_Fart/police-car-sirene", .make = PoliceSiren},
    // Every vehicle's actions: the vehicles pick from every clip of these two folders.
    {.path = "Sounds/<vehicle>/Action_Fart/Action_Fart01", .makeFor = Signature},
    {.path = "Sounds/<vehicle>/Action_Fart/Action_Fart02", .makeFor = Engine},
    {.path = "Sounds/<vehicle>/Action_Fart/Action_Fart03", .makeFor = Toot},
    {.path = "Sounds/<vehicle>/Action_Jump/Action_Jump01", .makeFor = Boing},
    {.path = "Sounds/<vehicle>/Action_Jump/Action_Jump02", .makeFor = Bounces},
    {.path = "Sounds/<vehicle>/Action_Jump/Action_Jump03", .makeFor = Whee},

    // Music: "In-game" tracks play at full volume and any other at 0.1, hence the menu track as loud as
    // its peaks allow (soundcheck's rules).
    {.path = "Sounds/Music/MainMenu", .make = MenuTune, .loop = true},
    {.path = "Sounds/Music/In-game1", .make = [] { return PlayTune(0); }, .loop = true},
    {.path = "Sounds/Music/In-game2", .make = [] { return PlayTune(1); }, .loop = true},
    {.path = "Sounds/Music/In-game3", .make = [] { return PlayTune(2); }, .loop = true},
    {.path = "Sounds/Music/In-game4", .make = [] { return PlayTune(3); }, .loop = true},
    {.path = "Sounds/Music/In-game5", .make = [] { return PlayTune(4); }, .loop = true},
};

const int kClipCount = static_cast<int>(std::size(kClips));

}  // namespace soundgen
