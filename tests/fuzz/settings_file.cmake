# The settings file's reader is the game manager's, which needs the whole game link (as the save file's).
quillmoor_fuzzer(fuzz_settings_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_settings_file.cpp
                 LIBS game_core game_ui game_types engine_core engine_app engine_platform engine_serialization engine_audio
                      game_presentation game_match game_entities game_input engine_ui game_pathfinding engine_render
                      engine_physics engine_input engine_animation engine_tiled)
