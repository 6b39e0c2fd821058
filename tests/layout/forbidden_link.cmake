# Fails when the list of libraries in the file LINKS holds FORBIDDEN.
#   cmake -DLINKS=file -DFORBIDDEN=name -P forbidden_link.cmake
file(READ ${LINKS} links)
list(FIND links ${FORBIDDEN} found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "links ${FORBIDDEN} (all it links: ${links})")
endif()
