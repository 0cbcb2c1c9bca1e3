# Speaks texts of one text table with espeak-ng (run with cmake -P by voices.cmake): the 16 vehicle
# names ("<vehicle>_name"), or the keys given, each to <key>_<language>.wav.
#   -DESPEAK=<espeak-ng> -DVOICE=ru -DTABLE=<Localization_X.xml> -DNAMES=Russian[,Alias]
#   -DOUT_DIR=<data>/Sounds/Names -DWORK_DIR=<scratch folder> [-DKEYS=PRAISE_1,PRAISE_2]
# The text goes to espeak-ng through a file, never on its command line, so no table text can act as
# an option. Each clip is written beside its place and renamed, so a failed run leaves no torn file.
include(${CMAKE_CURRENT_LIST_DIR}/../tables/tables.cmake)

foreach(var ESPEAK VOICE TABLE NAMES OUT_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "speak_names: ${var} is not set")
  endif()
endforeach()
string(REPLACE "," ";" NAMES "${NAMES}")
list(GET NAMES 0 _first)
file(MAKE_DIRECTORY ${OUT_DIR} ${WORK_DIR})
if(DEFINED KEYS AND NOT KEYS STREQUAL "")
  string(REPLACE "," ";" _keys "${KEYS}")
else()
  set(_keys)
  foreach(v ${VROOM_VEHICLES})
    list(APPEND _keys ${v}_name)
  endforeach()
endif()

# The table format: "KEY = text" lines, "//" comments; the first definition of a key wins.
file(STRINGS ${TABLE} _lines ENCODING UTF-8)
foreach(v ${_keys})
  set(_text "")
  foreach(line IN LISTS _lines)
    string(FIND "${line}" "${v} = " _at)
    if(_at EQUAL 0)
      string(LENGTH "${v} = " _klen)
      string(SUBSTRING "${line}" ${_klen} -1 _text)
      string(REPLACE "\\n" " " _text "${_text}")
      break()
    endif()
  endforeach()
  string(STRIP "${_text}" _text)
  if(_text STREQUAL "")
    message(FATAL_ERROR "speak_names: ${TABLE} has no text for ${v}")
  endif()

  set(_txt ${WORK_DIR}/${v}_${_first}.txt)
  set(_part ${WORK_DIR}/${v}_${_first}.wav)
  file(WRITE ${_txt} "${_text}")
  # A slower, slightly higher voice suits small listeners.
  execute_process(COMMAND ${ESPEAK} -v ${VOICE}+f3 -s 140 -p 58 -w ${_part} -f ${_txt}
                  RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0 OR NOT EXISTS ${_part})
    message(FATAL_ERROR "speak_names: espeak-ng failed for ${v} (${VOICE}): ${_err}")
  endif()
  foreach(n ${NAMES})
    file(COPY_FILE ${_part} ${OUT_DIR}/${v}_${n}.wav.part)
    file(RENAME ${OUT_DIR}/${v}_${n}.wav.part ${OUT_DIR}/${v}_${n}.wav)
  endforeach()
  file(REMOVE ${_txt} ${_part})
endforeach()
