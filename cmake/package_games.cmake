# Run by CPack in the package's staging folder before the package is made: Debian keeps the programs of
# the games section in /usr/games. The runner finds its data from there as from bin/ (../share/vroom).
if(CPACK_GENERATOR MATCHES "DEB")
  set(_usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${_usr}/games")
  file(RENAME "${_usr}/bin/vroom" "${_usr}/games/vroom")
  file(REMOVE_RECURSE "${_usr}/bin")
endif()
