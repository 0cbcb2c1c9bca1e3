# Spoken vehicle names: espeak-ng reads each language's "<vehicle>_name" texts from its table and writes
# <vehicle>_name_<language>.wav aside, encoded into <data>/Sounds/Names/<vehicle>_name_<language>.ogg (a
# vehicle's soundPath is "Sounds/Names/", its soundPrefix its name). Without espeak-ng the clips are left
# out and the names play silently.
include(${CMAKE_CURRENT_LIST_DIR}/../tables/tables.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/encoder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/soundcheck.cmake)

find_program(VROOM_ESPEAK espeak-ng)
if(NOT VROOM_ESPEAK)
  if(NOT VROOM_ESPEAK_MISSING_TOLD)
    message(STATUS "espeak-ng not found: spoken vehicle names are not generated (the game stays silent there)")
    set(VROOM_ESPEAK_MISSING_TOLD ON CACHE INTERNAL "")
  endif()
  return()
endif()
unset(VROOM_ESPEAK_MISSING_TOLD CACHE)

get_filename_component(_speak_script ${CMAKE_CURRENT_LIST_DIR}/../tools/speak_names.cmake ABSOLUTE)
set(_names_dir ${VROOM_DATA_DIR}/Sounds/Names)
set(_voice_outputs)
set(VROOM_PRAISE_KEYS PRAISE_1 PRAISE_2 PRAISE_3)  # game::Celebration::praisePaths
foreach(lang ${VROOM_LANGUAGES})
  get_filename_component(_table ${CMAKE_CURRENT_LIST_DIR}/../text/Localization_${lang}.xml ABSOLUTE)
  set(_names ${lang})
  if(DEFINED VROOM_ALIAS_${lang})
    list(APPEND _names ${VROOM_ALIAS_${lang}})
  endif()
  set(_wav_dir ${VROOM_WAV_DIR}/names/${lang})
  set(_outs)
  set(_old)
  foreach(n ${_names})
    foreach(v ${VROOM_VEHICLES})
      list(APPEND _outs ${_names_dir}/${v}_name_${n}.ogg)
      list(APPEND _old ${_names_dir}/${v}_name_${n}.wav)
    endforeach()
  endforeach()
  string(REPLACE ";" "," _names_arg "${_names}")
  add_custom_command(OUTPUT ${_outs}
    COMMAND ${CMAKE_COMMAND} -DESPEAK=${VROOM_ESPEAK} -DVOICE=${VROOM_VOICE_${lang}} -DTABLE=${_table}
            -DNAMES=${_names_arg} -DOUT_DIR=${_wav_dir} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/voices
            -P ${_speak_script}
    COMMAND vroom_soundcheck fix name ${_wav_dir}
    COMMAND vroom_oggenc --tree ${_wav_dir} ${_names_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_old}
    DEPENDS ${_table} ${_speak_script} ${VROOM_VEHICLE_TABLE} vroom_oggenc vroom_soundcheck
    COMMENT "Speaking the vehicle names in ${lang}" VERBATIM)
  list(APPEND _voice_outputs ${_outs})

  # The praise after a finished game, in the same voice: Sounds/Praise/PRAISE_<k>_<language>.ogg.
  set(_praise_dir ${VROOM_DATA_DIR}/Sounds/Praise)
  set(_praise_wav_dir ${VROOM_WAV_DIR}/praise/${lang})
  set(_praise_outs)
  foreach(n ${_names})
    foreach(k ${VROOM_PRAISE_KEYS})
      list(APPEND _praise_outs ${_praise_dir}/${k}_${n}.ogg)
    endforeach()
  endforeach()
  string(REPLACE ";" "," _keys_arg "${VROOM_PRAISE_KEYS}")
  add_custom_command(OUTPUT ${_praise_outs}
    COMMAND ${CMAKE_COMMAND} -DESPEAK=${VROOM_ESPEAK} -DVOICE=${VROOM_VOICE_${lang}} -DTABLE=${_table}
            -DNAMES=${_names_arg} -DKEYS=${_keys_arg} -DOUT_DIR=${_praise_wav_dir}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/voices -P ${_speak_script}
    COMMAND vroom_soundcheck fix name ${_praise_wav_dir}
    COMMAND vroom_oggenc --tree ${_praise_wav_dir} ${_praise_dir}
    DEPENDS ${_table} ${_speak_script} vroom_oggenc vroom_soundcheck
    COMMENT "Speaking the praise in ${lang}" VERBATIM)
  list(APPEND _voice_outputs ${_praise_outs})
endforeach()

add_custom_target(vroom_voices DEPENDS ${_voice_outputs})
add_dependencies(vroom_data vroom_voices)
