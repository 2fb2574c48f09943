quillmoor_fuzzer(fuzz_csv_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_csv_reader.cpp LIBS engine_platform engine_core)
