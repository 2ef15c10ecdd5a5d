# Run by CPack on the staged Debian package: the command of a game belongs in
# /usr/games; the data tool stays in /usr/bin. The launcher finds the program
# and the data relative to itself, so moving it is enough.
file(GLOB stages LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(root ${stages})
  if(EXISTS ${root}/usr/bin/zebmuster)
    file(MAKE_DIRECTORY ${root}/usr/games)
    file(RENAME ${root}/usr/bin/zebmuster ${root}/usr/games/zebmuster)
  endif()
endforeach()
