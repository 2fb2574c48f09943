add_executable(app_start_baseline ${CMAKE_CURRENT_LIST_DIR}/app_start_baseline.cpp)
target_link_libraries(app_start_baseline PRIVATE SDL2::SDL2 PkgConfig::EPOXY)
quillmoor_warnings(app_start_baseline)
set_target_properties(app_start_baseline PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)

add_executable(app_start ${CMAKE_CURRENT_LIST_DIR}/app_start.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchMain.cpp)
target_link_libraries(app_start PRIVATE benchmark::benchmark spdlog::spdlog)
quillmoor_warnings(app_start)
set_target_properties(app_start PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
target_compile_definitions(app_start PRIVATE QUILLMOOR_EXE="$<TARGET_FILE:quillmoor>"
                                             BASELINE_EXE="$<TARGET_FILE:app_start_baseline>")
add_dependencies(app_start quillmoor app_start_baseline)
