# Names shared by the data generators (content/data/*.cmake and content/tools/speak_names.cmake).
include_guard(GLOBAL)

# The 16 vehicles, in the game's order.
set(VROOM_VEHICLES Taxi Jeep Ambulance Plane Trash_Truck Concrete_Mixer Road_Roller Car Fire_Truck
    Helicopter Tractor Excavator Police_Car Motorcycle School_Bus Train)

# The languages the options offer, as the game names them, and each one's espeak-ng voice.
set(VROOM_LANGUAGES Spanish English Russian German Italian France Portuguese Polish)
set(VROOM_VOICE_Spanish es)
set(VROOM_VOICE_English en)
set(VROOM_VOICE_Russian ru)
set(VROOM_VOICE_German de)
set(VROOM_VOICE_Italian it)
set(VROOM_VOICE_France fr)
set(VROOM_VOICE_Portuguese pt)
set(VROOM_VOICE_Polish pl)
# The options call French "France"; a French system reports "French". Both names get the same files.
set(VROOM_ALIAS_France French)
