# One include root per layer. A layer's headers are reached through forwarding headers generated under
# <build>/include/<root>/, so a library given only its own root and the roots below it cannot include a
# layer above: the include does not compile (X-macro .def tables count as headers). The engine's detail/ headers get a root of their own that
# only the engine sees. Forwarders rather than links: they work on every build host.

# Sets out to the root holding layer's public headers (or, with DETAIL, only its detail/ headers).
function(vroom_include_root out layer)
  cmake_parse_arguments(arg "DETAIL" "" "" ${ARGN})
  set(name ${layer})
  if(arg_DETAIL)
    set(name ${layer}-detail)
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${layer}/*.hpp
       ${PROJECT_SOURCE_DIR}/${layer}/*.def)
  set(wanted "")
  foreach(header ${headers})
    string(FIND "${header}" "/detail/" at)
    if(arg_DETAIL AND at EQUAL -1)
      continue()
    elseif(NOT arg_DETAIL AND NOT at EQUAL -1)
      continue()
    endif()
    set(forwarder ${root}/${header})
    get_filename_component(dir ${forwarder} DIRECTORY)
    file(RELATIVE_PATH target ${dir} ${PROJECT_SOURCE_DIR}/${header})
    # Written only when it changes, so a reconfigure rebuilds nothing.
    file(CONFIGURE OUTPUT ${forwarder} CONTENT "#include \"${target}\"\n" @ONLY)
    list(APPEND wanted ${forwarder})
  endforeach()
  # Headers removed or moved since the last configure leave no forwarder behind.
  file(GLOB_RECURSE existing ${root}/*.hpp ${root}/*.def)
  foreach(forwarder ${existing})
    if(NOT forwarder IN_LIST wanted)
      file(REMOVE ${forwarder})
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
