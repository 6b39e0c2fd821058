# One library target per folder of src/. Each offers an include root of its own that holds only its
# folder (a link to it), so a target sees the headers of the folders it depends on and no others:
# a stray include fails to compile instead of quietly coupling two folders.
#
#   haulaby_library(<target> <folder> [DEPENDS <targets or packages>...])
function(haulaby_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${target} STATIC ${sources} ${ARG_UNPARSED_ARGUMENTS})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  target_compile_options(${target} PRIVATE ${HAULABY_WARNINGS})
endfunction()
