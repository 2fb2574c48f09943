quillmoor_bench(engine_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineCoreBench.cpp LIBS engine_core engine_app)
