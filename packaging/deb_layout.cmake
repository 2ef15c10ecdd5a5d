# Run by CPack on the staged Debian package: the commands of a game belong in
# /usr/games. The launcher finds the program and the data relative to
# itself, so moving it is enough.
file(GLOB stages LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(root ${stages})
  if(IS_DIRECTORY ${root}/usr/bin)
    file(RENAME ${root}/usr/bin ${root}/usr/games)
  endif()
endforeach()
