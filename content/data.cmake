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
