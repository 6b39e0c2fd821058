# Run by CPack once it has installed the files to package: in the Debian package the programs move
# from /usr/bin to /usr/games, where Debian's policy puts games.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
  if(EXISTS ${usr}/bin)
    file(RENAME ${usr}/bin ${usr}/games)
  endif()
endif()
