quillmoor_bench(pathfinding SOURCES ${CMAKE_CURRENT_LIST_DIR}/PathfindingBench.cpp
                LIBS game_pathfinding engine_tiled engine_core)
