# The content tables, read for the build's data steps (content/data/*.cmake, content/tools/speak_names.cmake):
#   VROOM_VEHICLES            the vehicle names in the game's order (content/tables/Vehicles.def)
#   VROOM_LANGUAGES           the language names as the game names them (content/tables/Languages.hpp),
#   VROOM_VOICE_<language>    each one's espeak-ng voice,
#   VROOM_ALIAS_<language>    and the name a system reports for it, where that differs
#   VROOM_SOUND_CLIPS         every clip the sound generator writes, as resource paths ("Sounds/FX/click"),
#                             from its clip table (content/tools/soundgen/clips.cpp)
# A malformed table stops the configure with the file and the line at fault.
include_guard(GLOBAL)

set(VROOM_TABLES_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VROOM_VEHICLE_TABLE ${VROOM_TABLES_DIR}/Vehicles.def)
set(VROOM_LANGUAGE_TABLE ${VROOM_TABLES_DIR}/Languages.hpp)
get_filename_component(VROOM_CLIP_TABLE ${VROOM_TABLES_DIR}/../tools/soundgen/clips.cpp ABSOLUTE)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${VROOM_VEHICLE_TABLE} ${VROOM_LANGUAGE_TABLE} ${VROOM_CLIP_TABLE})
endif()

# Vehicles: one "VEHICLE(Name, ...)" a line.
set(VROOM_VEHICLES)
file(STRINGS ${VROOM_VEHICLE_TABLE} _rows REGEX "^VEHICLE\\(")
foreach(row IN LISTS _rows)
  if(NOT row MATCHES "^VEHICLE\\(([A-Za-z][A-Za-z0-9_]*),")
    message(FATAL_ERROR "${VROOM_VEHICLE_TABLE}: a row without a plain name: ${row}")
  endif()
  list(APPEND VROOM_VEHICLES ${CMAKE_MATCH_1})
endforeach()

# Languages: one "{.name = "...", ...}," row a line; the voice is required, the system name optional.
set(VROOM_LANGUAGES)
file(STRINGS ${VROOM_LANGUAGE_TABLE} _rows REGEX "^ *\\{\\.name = \"")
foreach(row IN LISTS _rows)
  if(NOT row MATCHES "\\.name = \"([A-Za-z]+)\"")
    message(FATAL_ERROR "${VROOM_LANGUAGE_TABLE}: a row without a plain name: ${row}")
  endif()
  set(_lang ${CMAKE_MATCH_1})
  if(NOT row MATCHES "\\.voice = \"([a-z][a-z-]*)\"")
    message(FATAL_ERROR "${VROOM_LANGUAGE_TABLE}: ${_lang} has no espeak-ng voice: ${row}")
  endif()
  list(APPEND VROOM_LANGUAGES ${_lang})
  set(VROOM_VOICE_${_lang} ${CMAKE_MATCH_1})
  unset(VROOM_ALIAS_${_lang})
  if(row MATCHES "\\.systemName = \"([A-Za-z]+)\"")
    set(VROOM_ALIAS_${_lang} ${CMAKE_MATCH_1})
  endif()
endforeach()

# Clips: every row's ".path = "Sounds/..."" in the clip table; "<vehicle>" stands for each vehicle.
set(VROOM_SOUND_CLIPS)
file(STRINGS ${VROOM_CLIP_TABLE} _rows REGEX "\\.path = \"Sounds/")
foreach(row IN LISTS _rows)
  string(REGEX MATCH "\\.path = \"(Sounds/[^\"]+)\"" _path "${row}")
  set(_path ${CMAKE_MATCH_1})
  if(_path MATCHES "<vehicle>")
    foreach(v IN LISTS VROOM_VEHICLES)
      string(REPLACE "<vehicle>" "${v}" _one "${_path}")
      list(APPEND VROOM_SOUND_CLIPS ${_one})
    endforeach()
  else()
    list(APPEND VROOM_SOUND_CLIPS ${_path})
  endif()
endforeach()

foreach(_table VROOM_VEHICLES VROOM_LANGUAGES VROOM_SOUND_CLIPS)
  set(_unique ${${_table}})
  list(REMOVE_DUPLICATES _unique)
  if(NOT ${_table} OR NOT _unique STREQUAL "${${_table}}")
    message(FATAL_ERROR "content tables: ${_table} is empty or names something twice: ${${_table}}")
  endif()
endforeach()
