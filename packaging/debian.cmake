# The Debian package: `make deb` configures a build with the prefix /usr and
# the programs in games/, and CPack packs whatever `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drawpoker)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video draw poker in the terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player video draw-poker machine for a text terminal. You start
with a purse of $10.00, play quarters, halves or dollars and bet one to five
coins a hand. Five cards are dealt; throw away what you do not want, draw
once, and the final hand is paid from the pay table, with a big bonus for a
royal flush on five coins. A lowball mode pays the lowest hands instead.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Who answers for the package, as Debian writes it: "Name <address>". The
# project has no address: the default's is a marked placeholder in the
# .invalid domain, which reaches nobody. A build for others sets its own:
# make deb CMAKE_FLAGS="-D'DRAWPOKER_MAINTAINER=Name <address>'".
set(DRAWPOKER_MAINTAINER "${PROJECT_NAME} <address-not-set@placeholder.invalid>"
    CACHE STRING "The Debian package's maintainer: Name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DRAWPOKER_MAINTAINER}")
# The project's web page, for the package's Homepage field. It has none yet:
# empty, the field is left out, as Debian prefers to a made-up address. A
# build for others sets it: make deb CMAKE_FLAGS=-DDRAWPOKER_HOMEPAGE=https://...
set(DRAWPOKER_HOMEPAGE "" CACHE STRING "The Debian package's Homepage field (none when empty)")
if(NOT DRAWPOKER_HOMEPAGE STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DRAWPOKER_HOMEPAGE}")
endif()
# The dependencies are those of the shared libraries actually linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Debian's own files (copyright, changelog) and compressed manual pages are
# added to the staged tree, so that `cmake --install` stays a plain install.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/finish_debian_tree.cmake)
set(CPACK_DRAWPOKER_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
include(CPack)
