# Helpers shared by every module. Each engine or game module is one static library built from the
# sources of its folder, so that a module being worked on never stops the others from building.
# Modules do not link each other: programs link the modules they use whole (quillmoor_link), so the
# one-line type registrations beside each class are never dropped by the linker and no module is
# linked twice with different link features.

set(QUILLMOOR_WARNINGS -Wall -Wextra -Wshadow -Wpedantic -Wnon-virtual-dtor -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false -Wrestrict positives inside libstdc++'s string concatenation at -O3.
  list(APPEND QUILLMOOR_WARNINGS -Wno-restrict)
endif()

function(quillmoor_warnings target)
  target_compile_options(${target} PRIVATE ${QUILLMOOR_WARNINGS})
endfunction()

# The browser build compiles Name.web.cpp in place of Name.cpp (a platform backend behind the same
# header); the desktop build leaves every .web.cpp out.
function(quillmoor_platform_sources out)
  set(sources ${ARGN})
  set(web ${sources})
  list(FILTER web INCLUDE REGEX "\\.web\\.cpp$")
  if(web)
    list(REMOVE_ITEM sources ${web})
  endif()
  if(EMSCRIPTEN)
    foreach(file IN LISTS web)
      string(REGEX REPLACE "\\.web\\.cpp$" ".cpp" replaced ${file})
      list(REMOVE_ITEM sources ${replaced})
    endforeach()
    list(APPEND sources ${web})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quillmoor_module(<name> DEPS <libraries...>): a static library from every .cpp below this folder.
function(quillmoor_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  quillmoor_platform_sources(sources ${sources})
  if(NOT sources)
    return()  # a module being started; nothing to build yet
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quillmoor_warnings(${name})
  if(QUILLMOOR_FUZZ)
    # Coverage feedback from the code under test, not only from the harness: without it a fuzzer is blind
    # to the branches of the readers it feeds. Programs linking these modules need libFuzzer's runtime.
    # Clang 14 cannot assemble UBSan's function-type check beside the coverage tables ("Cannot represent a
    # difference across sections"), so that one check is left out of these builds.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize=function)
    target_link_options(${name} INTERFACE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# quillmoor_link(<target> <our modules...>): link our modules whole (see above).
function(quillmoor_link target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${ARGN}>")
endfunction()

# Adds every direct subfolder of this folder that has a CMakeLists.txt, in name order.
function(quillmoor_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# quillmoor_tests(<name> LIBS <libraries...>): one GoogleTest program from every .cpp of this folder.
function(quillmoor_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT QUILLMOOR_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a test folder being started; nothing to build yet
  endif()
  add_executable(${name} ${sources})
  # The test main makes the engine context, so every test program has the core.
  set(libs ${ARG_LIBS} engine_core)
  list(REMOVE_DUPLICATES libs)
  quillmoor_link(${name} ${libs})
  target_link_libraries(${name} PRIVATE quillmoor_test_main GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  quillmoor_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
                       DISCOVERY_TIMEOUT 60)
endfunction()

# quillmoor_fuzzer(<name> SOURCES <files...> LIBS <libraries...>): a libFuzzer target (clang only).
function(quillmoor_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT QUILLMOOR_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  quillmoor_link(${name} ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
endfunction()

# quillmoor_bench(<name> SOURCES <files...> LIBS <libraries...>): build/bench/<name> (target bench_<name>, since
# benchmarks are named after the module they measure).
function(quillmoor_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target bench_${name})
  add_executable(${target} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/bench/BenchMain.cpp)
  quillmoor_link(${target} ${ARG_LIBS})
  target_link_libraries(${target} PRIVATE benchmark::benchmark spdlog::spdlog)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  quillmoor_warnings(${target})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
