# The build's sound rules (content/tools/soundcheck/rules.hpp): the generator and the spoken names are
# fixed to them before encoding, and the assembled data folder is checked against them at the end of
# vroom_data, which fails naming every clip that breaks one.
include_guard(GLOBAL)
pkg_check_modules(VORBISFILE_TOOL REQUIRED IMPORTED_TARGET vorbisfile)

get_filename_component(_sc_dir ${CMAKE_CURRENT_LIST_DIR}/../tools/soundcheck ABSOLUTE)
add_library(vroom_soundrules STATIC ${_sc_dir}/loudness.cpp ${_sc_dir}/rules.cpp)
target_include_directories(vroom_soundrules PUBLIC ${VROOM_CONTENT_INCLUDE})
add_executable(vroom_soundcheck ${_sc_dir}/main.cpp ${_sc_dir}/sound_files.cpp)
target_include_directories(vroom_soundcheck PRIVATE ${VROOM_CONTENT_INCLUDE} ${VROOM_GAME_INCLUDE} ${VROOM_ENGINE_INCLUDE})
target_link_libraries(vroom_soundcheck PRIVATE vroom_soundrules PkgConfig::VORBISFILE_TOOL)
# Build tools: optimised and without sanitizers even in test builds.
foreach(t vroom_soundrules vroom_soundcheck)
  target_compile_options(${t} PRIVATE -O2 -fno-sanitize=all)
  target_link_options(${t} PRIVATE -fno-sanitize=all)
endforeach()
set_target_properties(vroom_soundcheck PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
