# The game's site, made with the page by the web build: build-web/site/ holds the page as index.html, a
# web app manifest with icons of 192 and 512 pixels (drawn from the title screen by the native
# haulaby-shot, as the desktop icons are) and a service worker that keeps the page for offline play;
# build-web/haulaby-web.zip holds the same files with index.html at its root, as game hosting sites
# take them. The page alone (haulaby.html) stays all a host or a file needs.
#
# Included from app/ once the page's target exists; run as a script (cmake -P, HAULABY_SITE_STEP=files)
# for the build step that writes the page, its digest and the manifest into the site.

set(HAULABY_SITE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../src/frontends/web/site)
# The border colour of the title screen (the VGA's light green), the first colour a player sees.
set(HAULABY_THEME_COLOUR "#55ff55")

if(CMAKE_SCRIPT_MODE_FILE)
  # The version is the page's digest, so that a new page is a new service worker.
  file(COPY_FILE ${PAGE} ${SITE}/index.html ONLY_IF_DIFFERENT)
  file(SHA256 ${SITE}/index.html digest)
  string(SUBSTRING ${digest} 0 16 HAULABY_PAGE_VERSION)
  configure_file(${HAULABY_SITE_SOURCES}/service-worker.js.in ${SITE}/service-worker.js @ONLY)
  configure_file(${HAULABY_SITE_SOURCES}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)
  return()
endif()

# The icons come from the native haulaby-shot, which `make web` builds first (build/haulaby-shot).
set(HAULABY_SHOT ${PROJECT_SOURCE_DIR}/build/haulaby-shot CACHE FILEPATH
    "The native haulaby-shot that draws the site's icons (make web builds it)")
if(NOT EXISTS ${HAULABY_SHOT})
  message(STATUS "Site: ${HAULABY_SHOT} is missing, so build-web/site/ is not made "
                 "(make web builds it first; or set HAULABY_SHOT)")
  return()
endif()

set(site ${PROJECT_BINARY_DIR}/site)
set(site_files index.html service-worker.js manifest.webmanifest)
add_custom_command(OUTPUT ${site}/index.html ${site}/service-worker.js ${site}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
  COMMAND ${CMAKE_COMMAND} -DPAGE=$<TARGET_FILE:haulaby-page> -DSITE=${site} -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS haulaby-page ${CMAKE_CURRENT_LIST_FILE} ${HAULABY_SITE_SOURCES}/service-worker.js.in
          ${HAULABY_SITE_SOURCES}/manifest.webmanifest.in
  COMMENT "Making the site: the page, its service worker and manifest")
foreach(size 192 512)
  add_custom_command(OUTPUT ${site}/icon-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${HAULABY_SHOT} ${PROJECT_SOURCE_DIR}/packaging/icon.script ${site}/icon-${size}.png --icon ${size}
    DEPENDS ${HAULABY_SHOT} ${PROJECT_SOURCE_DIR}/packaging/icon.script
    COMMENT "Drawing the site's ${size} x ${size} icon")
  list(APPEND site_files icon-${size}.png)
endforeach()
list(TRANSFORM site_files PREPEND ${site}/ OUTPUT_VARIABLE site_paths)
# The files' times in the zip are fixed, so that the same page gives the same zip.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/haulaby-web.zip
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PROJECT_BINARY_DIR}/haulaby-web.zip
  COMMAND ${CMAKE_COMMAND} -E tar cf ${PROJECT_BINARY_DIR}/haulaby-web.zip --format=zip --mtime=${HAULABY_RELEASE_DATE}
          ${site_files}
  WORKING_DIRECTORY ${site}
  DEPENDS ${site_paths}
  COMMENT "Packing the site into haulaby-web.zip")
add_custom_target(haulaby-site ALL DEPENDS ${PROJECT_BINARY_DIR}/haulaby-web.zip)
