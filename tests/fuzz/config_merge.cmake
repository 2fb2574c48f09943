quillmoor_fuzzer(fuzz_config_merge SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_config_merge.cpp
                 LIBS game_core game_types engine_platform engine_core engine_app engine_serialization engine_audio)
