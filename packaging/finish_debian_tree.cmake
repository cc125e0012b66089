# Run by CPack on the staged tree before it is packed: Debian wants its
# copyright and changelog in the package's doc folder (a package without a
# Debian revision is native: its changelog is changelog.gz) and every manual
# page compressed with gzip -9n (no name or time stamp, so builds compare).
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(docs "${root}/share/doc/${CPACK_PACKAGE_NAME}")
set(source "${CPACK_DRAWPOKER_PACKAGING_DIR}")

# Debian keeps games in /usr/games; a tree with a bin/ was configured for
# another install.
if(IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "the package wants its programs in games/: build it with `make deb`")
endif()

# The changelog's newest entry must name the version being packed.
file(STRINGS "${source}/changelog" top LIMIT_COUNT 1)
if(NOT top MATCHES "^${CPACK_PACKAGE_NAME} \\(${CPACK_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for ${CPACK_PACKAGE_VERSION}; its newest is: ${top}")
endif()

file(MAKE_DIRECTORY "${docs}")
file(COPY "${source}/copyright" DESTINATION "${docs}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Each entry is signed by the package's maintainer, whoever the build names.
file(READ "${source}/changelog" changelog)
string(REGEX REPLACE "\n -- [^\n<]*<[^>\n]*>  " "\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  "
       changelog "${changelog}")
file(WRITE "${docs}/changelog" "${changelog}")
file(CHMOD "${docs}/changelog" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(GLOB_RECURSE manuals LIST_DIRECTORIES false "${root}/share/man/*")
foreach(page "${docs}/changelog" ${manuals})
  if(NOT page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# Folders as Debian has them whatever the umask of the build.
file(GLOB_RECURSE tree LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path ${tree})
  if(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
