# One library target per folder of src/. Each offers an include root of its own that holds only the
# headers of its folder (a link to each), so a target sees the headers of the folders it depends on and
# no others: a stray include fails to compile instead of quietly coupling two folders. A folder inside a
# folder (frontends/web/browser) is a library of its own, which the outer one does not see.
#
#   haulaby_library(<target> <folder> [DEPENDS <targets or packages>...])
function(haulaby_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${target} STATIC ${sources} ${ARG_UNPARSED_ARGUMENTS})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  # A build made before kept a link to the whole folder here; the links below must not land in the sources.
  if(IS_SYMLINK ${root}/${folder})
    file(REMOVE ${root}/${folder})
  endif()
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.hpp)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    if(NOT EXISTS ${root}/${folder}/${name})
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  target_compile_options(${target} PRIVATE ${HAULABY_WARNINGS})
endfunction()
