quillmoor_fuzzer(fuzz_preferences SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_preferences.cpp LIBS engine_platform engine_core)
