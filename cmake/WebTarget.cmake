# The browser build: vornholm.js and vornholm.wasm with the loading screen's own
# pictures inside, the asset archive beside them, fetched while the loading
# screen shows, and the page that hosts them, all copied into one folder of
# static files that any host can serve.
set(VORNHOLM_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the static files of the page go")

# The loading screen's pictures travel inside the program.
set(bootArchive ${CMAKE_BINARY_DIR}/vornholm-boot.tar)
file(GLOB bootFiles RELATIVE ${CMAKE_SOURCE_DIR}/assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/loading/*)
add_custom_command(OUTPUT ${bootArchive}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${bootArchive} --format=gnutar --mtime=2026-01-01 ${bootFiles}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/assets
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/WebTarget.cmake
  COMMENT "Packing the loading screen's pictures" VERBATIM)
add_custom_target(vornholm_boot_archive DEPENDS ${bootArchive})
add_dependencies(vornholm vornholm_boot_archive vornholm_archive)

set_target_properties(vornholm PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${VORNHOLM_SITE_DIR})
target_link_options(vornholm PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sMODULARIZE=0 -sEXPORTED_RUNTIME_METHODS=ccall
  "--embed-file=${bootArchive}@/vornholm-boot.tar")

# Only a test build lets the page count frames and end a battle.
if(VORNHOLM_TEST_HOOKS)
  target_sources(vornholm PRIVATE ${CMAKE_SOURCE_DIR}/src/TestHooks.cpp)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/Platform/Web.cpp APPEND PROPERTY COMPILE_DEFINITIONS VORNHOLM_TEST_HOOKS)
endif()

add_custom_command(TARGET vornholm POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${VORNHOLM_ARCHIVE} ${VORNHOLM_SITE_DIR}/vornholm-assets.tar
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${VORNHOLM_SITE_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/page.js ${VORNHOLM_SITE_DIR}/page.js
  COMMENT "Laying out the page" VERBATIM)
