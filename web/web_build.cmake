# The browser build's dependencies, as the same targets the desktop build finds: fmt, spdlog and nlohmann-json
# header-only from the host's Debian headers, SDL2 and its companions from the wasm prefix that
# web/build_libraries.sh fills. The static libraries are linked by path: emcc would turn -lSDL2_mixer into
# one of its own ports, which it tries to download.
set(DICTATION_WEB_PREFIX "" CACHE PATH "The prefix holding SDL2, SDL2_ttf, SDL2_image and SDL2_mixer built for wasm")
if(NOT EXISTS "${DICTATION_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "DICTATION_WEB_PREFIX (${DICTATION_WEB_PREFIX}) has no SDL2 built for wasm: run ./dev web")
endif()

# Only these three folders of the host's headers: the rest of /usr/include is glibc's and would shadow
# emscripten's own libc.
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(folder fmt spdlog nlohmann)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run ./dev setup")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${host_headers}/${folder}" SYMBOLIC)
endforeach()

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${host_headers}")
# The game never formats by the locale ({:L}); without this, fmt would bring the C++ library's locales
# into the page.
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY "FMT_STATIC_THOUSANDS_SEPARATOR=','")
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${host_headers}")
# The page has no threads: the locks compile to nothing.
add_library(Threads::Threads INTERFACE IMPORTED)

# SDL's include folder goes first: emscripten's own include/SDL is SDL 1.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 SYSTEM BEFORE INTERFACE
  "${DICTATION_WEB_PREFIX}/include/SDL2" "${DICTATION_WEB_PREFIX}/include")
set(sdl_libraries SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype z SDL2)
foreach(library ${sdl_libraries})
  target_link_libraries(PkgConfig::SDL2 INTERFACE "${DICTATION_WEB_PREFIX}/lib/lib${library}.a")
endforeach()

# cairo serves only the worksheet's module, which the page loads when a player prints (web/CMakeLists.txt).
add_library(PkgConfig::CAIRO INTERFACE IMPORTED)
target_include_directories(PkgConfig::CAIRO SYSTEM INTERFACE "${DICTATION_WEB_PREFIX}/include/cairo"
  "${DICTATION_WEB_PREFIX}/include/freetype2" "${DICTATION_WEB_PREFIX}/include")
foreach(library cairo pixman-1 freetype z)
  target_link_libraries(PkgConfig::CAIRO INTERFACE "${DICTATION_WEB_PREFIX}/lib/lib${library}.a")
endforeach()

add_library(PkgConfig::QRENCODE INTERFACE IMPORTED)
target_include_directories(PkgConfig::QRENCODE SYSTEM INTERFACE "${DICTATION_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::QRENCODE INTERFACE "${DICTATION_WEB_PREFIX}/lib/libqrencode.a")

# Clang 14 warns that the experimental coroutines it uses with libc++ 13 will go in LLVM 15.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Exceptions are thrown and caught across the game (emcc ignores them unless told). WebAssembly's own
# exceptions would be smaller, but with emscripten 3.1.6 the page then overflows its stack at start.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Built for size, across the whole program at link time: a first visit downloads every byte.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
add_compile_options($<$<CONFIG:Release>:-flto>)
add_link_options($<$<CONFIG:Release>:-flto>)

# The assets are preloaded at /assets, the two faces beside them.
set(DICTATION_SOURCE_ASSETS "${DICTATION_ASSETS_DIR}")
set(DICTATION_ASSETS_DIR "/assets")
set(DICTATION_FONT_REGULAR "/assets/fonts/DejaVuSans.ttf" CACHE FILEPATH "" FORCE)
set(DICTATION_FONT_BOLD "/assets/fonts/DejaVuSans-Bold.ttf" CACHE FILEPATH "" FORCE)
