quillmoor_bench(pickups SOURCES ${CMAKE_CURRENT_LIST_DIR}/PickupsBench.cpp
                LIBS game_entities game_match game_input engine_ui game_ui game_presentation game_pathfinding game_core game_types
                engine_core engine_app engine_platform engine_physics engine_render engine_animation engine_audio
                engine_input engine_tiled engine_serialization)
