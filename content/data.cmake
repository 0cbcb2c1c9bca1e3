# Assembles the read-only data folder beside the runner: copied files and generated ones.
add_custom_target(vroom_data ALL)
file(MAKE_DIRECTORY ${VROOM_DATA_DIR})
add_custom_command(TARGET vroom_data POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ${VROOM_DATA_DIR}/
  VERBATIM)
# Sub-generators append themselves here.
file(GLOB CONTENT_DATA_PARTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/*.cmake)
foreach(part ${CONTENT_DATA_PARTS})
  include(${part})
endforeach()
# Once everything is in: the index of the folder, then the sound rules over every clip.
include(${CMAKE_CURRENT_SOURCE_DIR}/data/soundcheck.cmake)
add_dependencies(vroom_data vroom_soundcheck)
add_custom_command(TARGET vroom_data POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DDIR=${VROOM_DATA_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/write_index.cmake
  COMMAND vroom_soundcheck check ${VROOM_DATA_DIR}
  VERBATIM)
