quillmoor_fuzzer(fuzz_input_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_input_data.cpp LIBS engine_input engine_core engine_app)
