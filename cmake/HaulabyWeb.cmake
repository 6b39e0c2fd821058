# What the web build (emscripten; preset `web`) needs beyond the native one.

# The programs for node (the replay runner and its timing benchmark) are built unlike the page: a
# target with the property HAULABY_FOR_NODE set is compiled and linked so, the others as the page.
# - ForcedEnd, and the replay runner's end of a script, unwind as C++ exceptions, which emscripten
#   leaves out unless asked, and its two kinds do not mix in one program. The page takes emscripten's
#   JavaScript exceptions, because Asyncify, which its waits need, cannot carry WebAssembly's own
#   (emscripten 3.1.6 breaks on them). The node programs need no Asyncify and take WebAssembly's,
#   which make a replay twice as fast.
# - The page is optimised for size. The node programs keep to V8's baseline compiler (see
#   app/haulaby_replay_prelude.js), which inlines nothing itself: -O3 and WebAssembly's own memory.copy
#   (bulk memory) make a replay twice as fast under it as -Os. emcc keeps to size once it has seen -Os
#   anywhere among its options, so the build type's -Os is given to the other targets alone.
string(REPLACE "-Os" "" CMAKE_CXX_FLAGS_MINSIZEREL "${CMAKE_CXX_FLAGS_MINSIZEREL}")
set(node "$<BOOL:$<TARGET_PROPERTY:HAULABY_FOR_NODE>>")
set(web_build_options "$<IF:${node},-fwasm-exceptions,-fexceptions>" "$<${node}:-O3>" "$<${node}:-mbulk-memory>"
    "$<$<AND:$<NOT:${node}>,$<CONFIG:MinSizeRel>>:-Os>")
add_compile_options(${web_build_options})
add_link_options(${web_build_options})

# emcc's JavaScript optimiser, run at every link, loads the `acorn` module. Debian ships it apart from
# node's own modules, so a node from elsewhere finds it only through NODE_PATH; the link sets it itself.
find_path(HAULABY_NODE_MODULES NAMES acorn/package.json
  PATHS ENV NODE_PATH /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules /usr/local/lib/node_modules
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT HAULABY_NODE_MODULES)
  message(FATAL_ERROR "emcc needs node's acorn module: install Debian's node-acorn (tools/ensure-deps.sh --with-web "
                      "does), or set HAULABY_NODE_MODULES to the folder that holds acorn/.")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${HAULABY_NODE_MODULES} EMCC_SKIP_SANITY_CHECK=1)
# Unless told not to, emcc checks its tools (node, clang, llc) again at every call, which is an eighth
# of compiling a file; configuring has checked them once.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env EMCC_SKIP_SANITY_CHECK=1)

# emcc takes its system libraries (libc, libc++ with exceptions, ...) from Debian's prebuilt cache, which
# it only reads (FROZEN_CACHE), so the build works for any user without a writable cache. EM_CACHE stays
# unset: a cache folder of the build's own would start empty, and a frozen emcc refuses to fill it.
