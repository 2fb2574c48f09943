# The bindings reader lives in the game's input layer, which reaches the player data and so the whole game
# link (as the save file's target).
quillmoor_fuzzer(fuzz_controls_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_controls_file.cpp
                 LIBS game_input game_core game_ui game_types engine_core engine_app engine_platform engine_serialization
                      engine_audio game_presentation game_match game_entities engine_ui game_pathfinding engine_render
                      engine_physics engine_input engine_animation engine_tiled)
