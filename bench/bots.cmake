# The bots' decision cost: ArenaA, and a larger arena written at build time (ArenaA's layout 2 x 2 inside
# one ring, four times the fighters, chests, boxes and spawners), so 60 bots play at the density of 15.
# It lives among the generated assets, which the asset database finds in the build tree; no arena list
# names it and it is not installed.
set(bench_arena_map ${QUILLMOOR_GENERATED_ASSET_DIR}/maps/BenchArena.json)
set(bench_arena_tool ${PROJECT_SOURCE_DIR}/tools/mapcheck/make_arena_a.py)
add_custom_command(OUTPUT ${bench_arena_map}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLMOOR_GENERATED_ASSET_DIR}/maps
  COMMAND Python3::Interpreter ${bench_arena_tool} --copies 2 ${bench_arena_map}
  DEPENDS ${bench_arena_tool} ${PROJECT_SOURCE_DIR}/tools/mapcheck/arena_maps.py
  COMMENT "Writing the benchmarks' larger arena"
  VERBATIM)
file(WRITE ${QUILLMOOR_GENERATED_ASSET_DIR}/scenes/BenchArena.json
     "{\"objects\": [{\"id\": 1, \"name\": \"BenchArena\", \"components\": [\n"
     "  {\"type\": \"ArenaMapLoader\", \"fields\": {\"m_map\": \"maps/BenchArena.json\"}},\n"
     "  {\"type\": \"ArenaA\"}]}]}\n")
add_custom_target(bench_arena DEPENDS ${bench_arena_map})

quillmoor_bench(bots SOURCES ${CMAKE_CURRENT_LIST_DIR}/BotsBench.cpp
                LIBS game_match game_input game_ui engine_ui game_entities game_presentation game_pathfinding game_core
                game_types engine_core engine_app engine_platform engine_serialization engine_physics engine_render
                engine_animation engine_audio engine_input engine_tiled)
add_dependencies(bench_bots bench_arena)
