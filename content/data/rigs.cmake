# The vehicle characters' rigs (content/tools/riggen), built from the vehicle art into <data>/rigs/.
include(${CMAKE_CURRENT_LIST_DIR}/../tables/tables.cmake)

get_filename_component(_rg_dir ${CMAKE_CURRENT_LIST_DIR}/../tools/riggen ABSOLUTE)
add_executable(vroom_riggen ${_rg_dir}/main.cpp)
target_link_libraries(vroom_riggen PRIVATE vroom_content)
set_target_properties(vroom_riggen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

set(_rig_outputs)
foreach(v IN LISTS VROOM_VEHICLES)
  list(APPEND _rig_outputs ${VROOM_DATA_DIR}/rigs/${v}.json)
endforeach()

add_custom_command(OUTPUT ${_rig_outputs}
  COMMAND vroom_riggen ${VROOM_DATA_DIR}
  DEPENDS vroom_riggen
  COMMENT "Generating the vehicle rigs into ${VROOM_DATA_DIR}/rigs" VERBATIM)
add_custom_target(vroom_rigs DEPENDS ${_rig_outputs})
add_dependencies(vroom_data vroom_rigs)
