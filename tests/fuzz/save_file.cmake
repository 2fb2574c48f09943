quillmoor_fuzzer(fuzz_save_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_save_file.cpp
                 LIBS game_core game_types engine_core engine_app engine_platform engine_serialization engine_audio)
