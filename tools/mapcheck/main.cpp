// mapcheck: checks arena maps (see MapChecker). Exit 0 when every map passes, 1 when one has problems,
// 2 when one cannot be read. `--placements FILE` first also checks the properties each placed class needs.
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/core/LoadError.h"
#include "engine/tiled/TiledMapReader.h"
#include "engine/tiled/TiledPlacements.h"
#include "tools/mapcheck/MapChecker.h"

int main(int argc, char** argv) {
  int first = 1;
  std::optional<Engine::TiledPlacements> placements;
  if (argc > 2 && std::string_view(argv[1]) == "--placements") {
    try {
      placements = Engine::TiledPlacements::Load(argv[2]);
    } catch (const Engine::LoadError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 2;
    }
    first = 3;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: mapcheck [--placements FILE] MAP.json...\n");
    return 2;
  }
  int status = 0;
  for (int i = first; i < argc; ++i) {
    try {
      const Engine::TiledMap map = Engine::TiledMapReader::Load(argv[i]);
      const MapChecker::Report report = MapChecker::Check(map, placements ? &*placements : nullptr);
      for (const std::string& problem : report.problems) std::printf("%s\n", problem.c_str());
      std::printf("%s: %zu problems (%zu nodes, %zu links, %zu wall shapes)\n", map.fileName.c_str(),
                  report.problems.size(), report.nodes, report.links, report.wallShapes);
      if (!report.problems.empty() && status == 0) status = 1;
    } catch (const Engine::LoadError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      status = 2;
    }
  }
  return status;
}
