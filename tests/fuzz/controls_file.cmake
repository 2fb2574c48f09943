quillmoor_fuzzer(fuzz_controls_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_controls_file.cpp
                 LIBS game_input engine_input engine_core engine_app engine_platform)
