quillmoor_fuzzer(fuzz_tiled_map SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tiled_map.cpp LIBS engine_tiled)
