quillmoor_bench(save_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_file.cpp LIBS engine_serialization)
