# What `cmake --install` puts where (GNU install folders below the prefix): the runner in bin/, the data
# folder's contents in share/vroom/ (the runner finds them from its own folder), the desktop entry, the
# icons drawn from the game's own art, the AppStream metadata, the man page and the licences.
set(VROOM_APP_ID org.vroomgame.Vroom)
set(VROOM_ICON_SIZES 16 24 32 48 64 128 256 512)
set(_pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(_pkg_out ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS vroom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VROOM_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vroom)

# The icons: a vehicle's card drawn at each size by a small tool over the content library.
add_executable(vroom_icongen ${PROJECT_SOURCE_DIR}/content/tools/icongen/main.cpp)
target_link_libraries(vroom_icongen PRIVATE vroom_content)
set_target_properties(vroom_icongen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
set(_icons)
foreach(size IN LISTS VROOM_ICON_SIZES)
  list(APPEND _icons ${_pkg_out}/icons/${size}x${size}/apps/${VROOM_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${_icons}
  COMMAND vroom_icongen ${_pkg_out}/icons ${VROOM_APP_ID} ${VROOM_ICON_SIZES}
  DEPENDS vroom_icongen
  COMMENT "Drawing the desktop icons into ${_pkg_out}/icons" VERBATIM)

# The man page, gzipped as Debian keeps them (-n: no name or time inside, so builds repeat).
configure_file(${_pkg_src}/vroom.6.in ${_pkg_out}/vroom.6 @ONLY)
add_custom_command(OUTPUT ${_pkg_out}/vroom.6.gz
  COMMAND gzip -9nf -k ${_pkg_out}/vroom.6
  DEPENDS ${_pkg_out}/vroom.6 VERBATIM)
add_custom_target(vroom_desktop_files ALL DEPENDS ${_icons} ${_pkg_out}/vroom.6.gz)

configure_file(${_pkg_src}/vroom.desktop.in ${_pkg_out}/${VROOM_APP_ID}.desktop @ONLY)
configure_file(${_pkg_src}/vroom.metainfo.xml.in ${_pkg_out}/${VROOM_APP_ID}.metainfo.xml @ONLY)

install(DIRECTORY ${_pkg_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${_pkg_out}/${VROOM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_pkg_out}/${VROOM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_pkg_out}/vroom.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Debian's machine-readable copyright file, made from the two licence files: the code's licence and the
# fonts' paragraph of the fonts' own copyright file (its debian/ paragraph is about their packaging).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _code)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${_code}")
set(_code_holder "${CMAKE_MATCH_1}")
string(FIND "${_code}" "Permission is hereby granted" _at)
string(SUBSTRING "${_code}" ${_at} -1 _code)
string(STRIP "${_code}" _code)
string(REPLACE "\n" "\n " _code " ${_code}")
string(REPLACE "\n \n" "\n .\n" _code "${_code}")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE.fonts _fonts)
string(FIND "${_fonts}" "\nFiles: *\n" _from)
string(FIND "${_fonts}" "\nFiles: debian/*" _to)
math(EXPR _from "${_from} + 10")
math(EXPR _len "${_to} - ${_from}")
string(SUBSTRING "${_fonts}" ${_from} ${_len} _fonts)
string(REGEX REPLACE "[ \t]+\n" "\n" _fonts "${_fonts}")
string(STRIP "${_fonts}" _fonts)
file(WRITE ${_pkg_out}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${_code_holder}
License: Expat
${_code}

Files: ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME}/DejaVuSans.ttf ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME}/DejaVuSans-Bold.ttf
Comment: Copied at build time from Debian's fonts-dejavu-core.
${_fonts}
")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/LICENSE.fonts ${_pkg_out}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
