# Generated sounds (content/tools/soundgen), encoded as Ogg Vorbis, and the sound catalogue, into
# <data>/Sounds/.
include(${CMAKE_CURRENT_LIST_DIR}/../tables/tables.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/encoder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/soundcheck.cmake)

get_filename_component(_sg_dir ${CMAKE_CURRENT_LIST_DIR}/../tools/soundgen ABSOLUTE)
add_executable(vroom_soundgen ${_sg_dir}/main.cpp ${_sg_dir}/clips.cpp ${_sg_dir}/synth.cpp ${_sg_dir}/fx.cpp ${_sg_dir}/puzzle.cpp
               ${_sg_dir}/vehicles.cpp ${_sg_dir}/music.cpp)
target_include_directories(vroom_soundgen PRIVATE ${VROOM_CONTENT_INCLUDE} ${VROOM_GAME_INCLUDE} ${VROOM_ENGINE_INCLUDE})
# Every clip is cut and made to the loudness of its kind as it is written (soundcheck's rules).
target_link_libraries(vroom_soundgen PRIVATE vroom_soundrules)
# A build tool: optimised and without sanitizers even in test builds, so generation stays quick.
target_compile_options(vroom_soundgen PRIVATE -O2 -fno-sanitize=all)
target_link_options(vroom_soundgen PRIVATE -fno-sanitize=all)
set_target_properties(vroom_soundgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

# Every clip the tool writes, from its own clip table: a WAV aside, then its Ogg file in the data folder
# (where a WAV of an older build would only take room, so it goes).
set(_snd ${VROOM_DATA_DIR}/Sounds)
set(_gen_wav ${VROOM_WAV_DIR}/generated)
set(_wav_outputs)
set(_sound_outputs)
set(_old_wavs)
foreach(clip IN LISTS VROOM_SOUND_CLIPS)
  list(APPEND _wav_outputs ${_gen_wav}/${clip}.wav)
  list(APPEND _sound_outputs ${VROOM_DATA_DIR}/${clip}.ogg)
  list(APPEND _old_wavs ${VROOM_DATA_DIR}/${clip}.wav)
endforeach()

add_custom_command(OUTPUT ${_wav_outputs}
  COMMAND vroom_soundgen ${_gen_wav}
  DEPENDS vroom_soundgen
  COMMENT "Generating sounds into ${_gen_wav}" VERBATIM)
add_custom_command(OUTPUT ${_sound_outputs}
  COMMAND vroom_oggenc --tree ${_gen_wav} ${VROOM_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${_old_wavs}
  DEPENDS vroom_oggenc ${_wav_outputs}
  COMMENT "Encoding the generated sounds into ${VROOM_DATA_DIR}/Sounds" VERBATIM)

set(_catalogue ${CMAKE_CURRENT_LIST_DIR}/../sounds/Sound.xml)
add_custom_command(OUTPUT ${_snd}/Sound.xml
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_snd}
  COMMAND ${CMAKE_COMMAND} -E copy ${_catalogue} ${_snd}/Sound.xml
  DEPENDS ${_catalogue} VERBATIM)

add_custom_target(vroom_sounds DEPENDS ${_sound_outputs} ${_snd}/Sound.xml)
add_dependencies(vroom_data vroom_sounds)
