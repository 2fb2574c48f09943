# The import checks its files with the save's and the preferences' readers: the game's own link, as the
# save file's target.
quillmoor_fuzzer(fuzz_progress_transfer SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_progress_transfer.cpp
                 LIBS game_core game_ui game_types engine_core engine_app engine_platform engine_serialization
                      engine_audio game_presentation game_match game_entities game_input engine_ui game_pathfinding
                      engine_render engine_physics engine_input engine_animation engine_tiled)
