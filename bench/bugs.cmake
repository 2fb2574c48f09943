quillmoor_bench(bugs SOURCES ${CMAKE_CURRENT_LIST_DIR}/BugsBench.cpp
                LIBS game_match game_input game_ui engine_ui game_entities game_presentation game_pathfinding game_core
                game_types engine_core engine_app engine_platform engine_serialization engine_physics engine_render
                engine_animation engine_audio engine_input engine_tiled)
