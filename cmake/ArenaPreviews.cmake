# The preview picture of every arena, drawn from its map (tools/mapcheck/map_preview.py) into the folder of
# generated assets, where the asset database looks for what the assets folder lacks ("previews/ArenaA.svg").
# A new map in assets/maps gets its picture without a line here.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUILLMOOR_GENERATED_ASSET_DIR "${PROJECT_BINARY_DIR}/generated-assets")
set(preview_tool ${PROJECT_SOURCE_DIR}/tools/mapcheck/map_preview.py)
file(GLOB arena_maps CONFIGURE_DEPENDS ${QUILLMOOR_ASSET_DIR}/maps/Arena*.json)
# A tile's colour comes from its image.
file(GLOB_RECURSE arena_art CONFIGURE_DEPENDS ${QUILLMOOR_ASSET_DIR}/sprites/arena/*.svg)
set(arena_previews)
foreach(map IN LISTS arena_maps)
  get_filename_component(arena ${map} NAME_WE)
  set(preview ${QUILLMOOR_GENERATED_ASSET_DIR}/previews/${arena}.svg)
  add_custom_command(OUTPUT ${preview}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLMOOR_GENERATED_ASSET_DIR}/previews
    COMMAND Python3::Interpreter ${preview_tool} ${map} ${preview}
    DEPENDS ${preview_tool} ${map} ${arena_art}
    COMMENT "Drawing the preview of ${arena}"
    VERBATIM)
  list(APPEND arena_previews ${preview})
endforeach()
add_custom_target(arena_previews ALL DEPENDS ${arena_previews})
