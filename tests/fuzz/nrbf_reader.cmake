quillmoor_fuzzer(fuzz_nrbf_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_nrbf_reader.cpp LIBS engine_serialization)
