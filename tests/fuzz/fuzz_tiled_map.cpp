// Fuzzes the Tiled map reader and the isometric shapes built from what it accepts: any bytes either give
// a checked map or fail with one LoadError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/LoadError.h"
#include "engine/tiled/TiledIsometric.h"
#include "engine/tiled/TiledMapReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Engine::TiledMap map = Engine::TiledMapReader::Read(text, "fuzz.json");
    if (map.orientation != Engine::TiledMap::Orientation::Isometric) return 0;
    const Engine::TiledIsometric iso(map);
    for (const Engine::TiledLayer& layer : map.layers) {
      (void)iso.TileRegions(layer);
      for (const Engine::TiledObject& object : layer.objects) (void)iso.ObjectOutline(object, layer);
    }
  } catch (const Engine::LoadError&) {
  }
  return 0;
}
