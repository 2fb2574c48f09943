# The browser build (WebAssembly through Debian's emscripten): every difference from the desktop build's
# dependencies and link is here. scripts/build-web builds the libraries from Debian's sources into
# QUILLMOOR_WEB_PREFIX and configures this build with CMAKE_FIND_ROOT_PATH pointing there, so the
# downloading emscripten ports are never found.
#
# The modules keep their desktop dependency lists: the services the browser gives instead (WebGL 2 for
# epoxy, fetch for cpp-httplib and OpenSSL, Intl for ICU, no threads) stand behind empty targets of the
# same names, and the engine's browser sources (Name.web.cpp, see Quillmoor.cmake) replace the desktop ones.
set(QUILLMOOR_WEB_PREFIX "" CACHE PATH "Prefix of the libraries built for the browser (scripts/build-web)")
if(NOT IS_DIRECTORY "${QUILLMOOR_WEB_PREFIX}/include")
  message(FATAL_ERROR "QUILLMOOR_WEB_PREFIX (${QUILLMOOR_WEB_PREFIX}) has no libraries: run scripts/build-web")
endif()

# Tests, benchmarks and fuzzers run on the desktop build only.
foreach(option IN ITEMS QUILLMOOR_TESTS QUILLMOOR_BENCH QUILLMOOR_FUZZ QUILLMOOR_SANITIZE)
  set(${option} OFF CACHE BOOL "" FORCE)
  set(${option} OFF)
endforeach()

# Our modules are linked whole (see Quillmoor.cmake); CMake does not know how emscripten's linker says it.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# emscripten's JavaScript tools find their node modules only there on Debian.
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# emscripten's libc++ lacks <coroutine>: our small one stands in (see the file).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)

# The game reports bad data with exceptions; emscripten only catches them when asked to.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

# quillmoor_web_target(<name> <libraries...>): an imported target under a desktop dependency's name.
function(quillmoor_web_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARGN)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

if(NOT TARGET SDL2::SDL2)
  quillmoor_web_target(SDL2::SDL2 SDL2::SDL2-static)
endif()
quillmoor_web_target(PkgConfig::SDL2_IMAGE SDL2_image::SDL2_image-static)
quillmoor_web_target(PkgConfig::SDL2_TTF SDL2_ttf::SDL2_ttf-static)
quillmoor_web_target(PkgConfig::SDL2_MIXER SDL2_mixer::SDL2_mixer-static)

# Header-only libraries, copied from the Debian packages into the prefix.
foreach(name IN ITEMS glm::glm nlohmann_json::nlohmann_json CLI11::CLI11 spdlog::spdlog)
  quillmoor_web_target(${name})
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QUILLMOOR_WEB_PREFIX}/include")
endforeach()
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_COMPILE_DEFINITIONS "FMT_HEADER_ONLY")

foreach(name IN ITEMS PkgConfig::EPOXY PkgConfig::HTTPLIB ICU::uc ICU::i18n OpenSSL::SSL OpenSSL::Crypto
                      Threads::Threads)
  quillmoor_web_target(${name})
endforeach()

# quillmoor_web_app(<target>): the game as quillmoor.js + .wasm + .data beside our own page (Debian's
# emscripten cannot write its .html), with the assets and the font in the packaged file system.
function(quillmoor_web_app target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing (fonts-dejavu-core)")
  endif()
  # SDL's audio needs these JavaScript helpers, which the linker does not keep on its own.
  set(functions ${PROJECT_BINARY_DIR}/web-library-functions.json)
  file(WRITE ${functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${functions}"
    "SHELL:--pre-js ${web}/quillmoor-pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${QUILLMOOR_GENERATED_ASSET_DIR}/previews@/assets/previews"
    "SHELL:--preload-file ${font}@${font}")
  # The packaged assets are made at link time: a changed asset relinks.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/quillmoor-pre.js ${assets} ${arena_previews})
  add_dependencies(${target} arena_previews)
  # Copied when CMake runs, which it does again whenever the page changes.
  configure_file(${web}/index.html ${PROJECT_BINARY_DIR}/index.html COPYONLY)
endfunction()
