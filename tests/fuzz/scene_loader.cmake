quillmoor_fuzzer(fuzz_scene_loader SOURCES ${CMAKE_CURRENT_LIST_DIR}/SceneLoaderFuzz.cpp LIBS engine_core)
