# SDL2 and SDL2_mixer for the browser, compiled from Debian's source packages
# (scripts/fetch-web-sources unpacks them under the build folder; they are never
# committed). SDL's own CMake spends minutes on feature checks under emcc, and it
# ships a ready SDL_config_emscripten.h, so the sources are compiled directly.
set(VORNHOLM_WEB_SOURCES "${CMAKE_SOURCE_DIR}/build/web-sources" CACHE PATH "Unpacked SDL2 and SDL2_mixer sources")
file(GLOB sdlDir LIST_DIRECTORIES true ${VORNHOLM_WEB_SOURCES}/libsdl2-2*)
file(GLOB mixerDir LIST_DIRECTORIES true ${VORNHOLM_WEB_SOURCES}/libsdl2-mixer-2*)
if(NOT sdlDir OR NOT mixerDir)
  message(FATAL_ERROR "No SDL sources under ${VORNHOLM_WEB_SOURCES}: run scripts/fetch-web-sources first")
endif()
set(dirs . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo events file
  filesystem/emscripten haptic hidapi joystick joystick/emscripten loadso/dlopen locale locale/emscripten
  misc misc/emscripten power power/emscripten render render/opengles2 render/software sensor sensor/dummy
  stdlib thread thread/generic timer timer/unix video video/emscripten video/yuv2rgb)
list(TRANSFORM dirs REPLACE "(.+)" "${sdlDir}/src/\\1/*.c")
file(GLOB sdlSources ${dirs} ${mixerDir}/src/*.c ${mixerDir}/src/codecs/load_*.c
  ${mixerDir}/src/codecs/music_ogg_stb.c)
add_library(sdl_web STATIC ${sdlSources})
target_include_directories(sdl_web SYSTEM PUBLIC ${sdlDir}/include ${mixerDir}/include)
target_include_directories(sdl_web PRIVATE ${mixerDir}/src ${mixerDir}/src/codecs)
target_compile_definitions(sdl_web PRIVATE MUSIC_OGG OGG_USE_STB)
target_compile_options(sdl_web PRIVATE -w -O2 PUBLIC -sUSE_SDL=0)
# SDL's audio code calls these; a file keeps the '$' away from ninja and the shell.
file(WRITE ${CMAKE_BINARY_DIR}/jsfuncs.json [=[["$autoResumeAudioContext","$dynCall"]]=])
target_link_options(sdl_web INTERFACE -sUSE_SDL=0 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/jsfuncs.json)

# Only these header-only libraries: -I/usr/include would pull in the machine's libc.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/inc)
foreach(lib stb nlohmann)
  file(CREATE_LINK /usr/include/${lib} ${CMAKE_BINARY_DIR}/inc/${lib} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/inc)
