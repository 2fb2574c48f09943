# The player data and configuration pull in the scene controllers' UI and the layers below them, as in the
# game's own link.
quillmoor_fuzzer(fuzz_save_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_save_file.cpp
                 LIBS game_core game_ui game_types engine_core engine_app engine_platform engine_serialization engine_audio
                      game_presentation game_match game_entities game_input engine_ui game_pathfinding engine_render
                      engine_physics engine_input engine_animation engine_tiled)
