# Generated sounds (content/tools/soundgen) and the sound catalogue, into <data>/Sounds/.
include(${CMAKE_CURRENT_LIST_DIR}/../tools/data_lists.cmake)

get_filename_component(_sg_dir ${CMAKE_CURRENT_LIST_DIR}/../tools/soundgen ABSOLUTE)
add_executable(vroom_soundgen ${_sg_dir}/main.cpp ${_sg_dir}/synth.cpp ${_sg_dir}/fx.cpp
               ${_sg_dir}/vehicles.cpp ${_sg_dir}/music.cpp)
target_include_directories(vroom_soundgen PRIVATE ${VROOM_CONTENT_INCLUDE} ${VROOM_GAME_INCLUDE} ${VROOM_ENGINE_INCLUDE})
# A build tool: optimised and without sanitizers even in test builds, so generation stays quick.
target_compile_options(vroom_soundgen PRIVATE -O2 -fno-sanitize=all)
target_link_options(vroom_soundgen PRIVATE -fno-sanitize=all)
set_target_properties(vroom_soundgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Every clip the tool writes (keep in step with content/tools/soundgen).
set(_snd ${VROOM_DATA_DIR}/Sounds)
set(_sound_outputs ${_snd}/FX/click.wav ${_snd}/FX/tap.wav ${_snd}/FX/banner1.wav ${_snd}/FX/banner2.wav
    ${_snd}/Fire_Truck/Action_Fart/fire-car-sirene.wav ${_snd}/Ambulance/Action_Fart/ambulance_action.wav
    ${_snd}/Police_Car/Action_Fart/police-car-sirene.wav ${_snd}/Music/MainMenu.wav)
foreach(i 1 2 3 4 5)
  list(APPEND _sound_outputs ${_snd}/FX/pops${i}.wav)
endforeach()
foreach(i 1 2 3)
  list(APPEND _sound_outputs ${_snd}/Music/In-game${i}.wav)
endforeach()
foreach(v ${VROOM_VEHICLES})
  foreach(action Action_Fart Action_Jump)
    foreach(i 01 02 03)
      list(APPEND _sound_outputs ${_snd}/${v}/${action}/${action}${i}.wav)
    endforeach()
  endforeach()
endforeach()

add_custom_command(OUTPUT ${_sound_outputs}
  COMMAND vroom_soundgen ${VROOM_DATA_DIR}
  DEPENDS vroom_soundgen
  COMMENT "Generating sounds into ${VROOM_DATA_DIR}/Sounds" VERBATIM)

set(_catalogue ${CMAKE_CURRENT_LIST_DIR}/../sounds/Sound.xml)
add_custom_command(OUTPUT ${_snd}/Sound.xml
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_snd}
  COMMAND ${CMAKE_COMMAND} -E copy ${_catalogue} ${_snd}/Sound.xml
  DEPENDS ${_catalogue} VERBATIM)

add_custom_target(vroom_sounds DEPENDS ${_sound_outputs} ${_snd}/Sound.xml)
add_dependencies(vroom_data vroom_sounds)
