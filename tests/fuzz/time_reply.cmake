quillmoor_fuzzer(fuzz_time_reply SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_time_reply.cpp LIBS engine_platform engine_core)
