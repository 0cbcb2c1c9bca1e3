# The Debian package (`cpack -G DEB` in a release build; scripts/package builds and tries it). Its
# dependencies are computed from the runner's linked libraries by dpkg-shlibdeps, not written here.
set(CPACK_PACKAGE_NAME vroom)
set(CPACK_PACKAGE_VENDOR "the Vroom developers")
set(CPACK_PACKAGE_CONTACT "the Vroom developers <vroom@vroomgame.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch game for toddlers about sixteen vehicles")
set(CPACK_PACKAGE_DESCRIPTION
    "Sixteen friendly vehicles to tap and hear: picture cards, jigsaws, find-the-same and hide-and-seek, with the vehicles' names spoken in eight languages. It plays offline.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_games.cmake)

# A package of its own (native) carries its changelog as share/doc/vroom/changelog.gz; the entry's date
# is the release's, written in packaging/changelog.in with it.
set(_changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${_changelog} @ONLY)
add_custom_command(OUTPUT ${_changelog}.gz
  COMMAND gzip -9nf -k ${_changelog}
  DEPENDS ${_changelog} VERBATIM)
add_custom_target(vroom_changelog ALL DEPENDS ${_changelog}.gz)
install(FILES ${_changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(CPack)
