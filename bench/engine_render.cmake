quillmoor_bench(engine_render SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_render.cpp
                LIBS engine_render engine_core engine_app)
