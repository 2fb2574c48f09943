quillmoor_bench(engine_ui SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_ui.cpp
                LIBS engine_ui engine_render engine_input engine_platform engine_core engine_app)
