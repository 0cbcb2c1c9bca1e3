# The build's sound encoder (content/tools/oggenc): the generated and spoken WAV clips become Ogg Vorbis
# files in the data folder. libvorbis comes from Debian's libvorbis-dev (scripts/setup installs it).
include_guard(GLOBAL)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

get_filename_component(_enc_dir ${CMAKE_CURRENT_LIST_DIR}/../tools/oggenc ABSOLUTE)
add_executable(vroom_oggenc ${_enc_dir}/main.cpp)
target_link_libraries(vroom_oggenc PRIVATE PkgConfig::VORBISENC)
# A build tool: optimised and without sanitizers even in test builds, so encoding stays quick.
target_compile_options(vroom_oggenc PRIVATE -O2 -fno-sanitize=all)
target_link_options(vroom_oggenc PRIVATE -fno-sanitize=all)
set_target_properties(vroom_oggenc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
