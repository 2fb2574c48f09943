/*
 * Looks up layers, objects and tilesets by linear scans; the pointers handed out lead into the
 * map's own vectors, so they last only while those stay alive and unchanged.
 */
#include "engine/tiled/TiledMap.h"

namespace Engine {

const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
  for (const TiledLayer& layer : layers)
    if (layer.name == name) return &layer;
  return nullptr;
}

const TiledObject* TiledMap::FindObject(std::int32_t id) const {
  for (const TiledLayer& layer : layers)
    for (const TiledObject& object : layer.objects)
      if (object.id == id) return &object;
  return nullptr;
}

const TiledObject* TiledMap::FindObject(std::string_view name) const {
  for (const TiledLayer& layer : layers)
    for (const TiledObject& object : layer.objects)
      if (object.name == name) return &object;
  return nullptr;
}

std::vector<const TiledObject*> TiledMap::ObjectsOfType(std::string_view type) const {
  std::vector<const TiledObject*> found;
  for (const TiledLayer& layer : layers)
    for (const TiledObject& object : layer.objects)
      if (object.type == type) found.push_back(&object);
  return found;
}

// The owner is the tileset with the largest firstGid not above gid, in whatever order they are
// listed. With tilesets at 1 and 101, id 120 is tile 19 of the second.
const TiledTileset* TiledMap::TilesetOf(std::uint32_t gid) const {
  const TiledTileset* owner = nullptr;
  for (const TiledTileset& tileset : tilesets)
    if (gid >= static_cast<std::uint32_t>(tileset.firstGid) && (!owner || tileset.firstGid > owner->firstGid))
      owner = &tileset;
  if (gid == 0 || !owner) return nullptr;
  // An external tileset's tile count is not known here, so only embedded ones have an upper end.
  if (owner->source.empty() &&
      gid - static_cast<std::uint32_t>(owner->firstGid) >= static_cast<std::uint32_t>(owner->tileCount))
    return nullptr;
  return owner;
}

}  // namespace Engine
