quillmoor_bench(engine_physics SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnginePhysicsBench.cpp LIBS engine_physics engine_core)
