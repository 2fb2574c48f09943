#pragma once
// Game::ArenaMapLoader: builds an arena scene's contents from its isometric Tiled map, on Awake, under its
// own object (so before the arena's first frame and before anyone reads the waypoints):
//  - the tiles of a layer whose bool property "floor" is true are baked into a few large floor sprites on
//    the "Background" sorting layer (none without a renderer, since nothing is drawn then);
//  - every tile of a layer whose bool property "walls" is true becomes a wall sprite sorted by height,
//    and the layer's tiles become static colliders on the "Walls" layer, merged into few convex shapes;
//  - every point of class "NavNode" becomes a waypoint (tag and layer "NavNode", a trigger disc of its
//    "radius", links from its "neighbour0", "neighbour1", … properties), built silent and woken together
//    so every link finds its neighbour;
//  - every point object of a class listed in the placements file (m_placements, see
//    Engine::TiledPlacements) becomes a copy of that class's template ("Box", "Chest", the spawners), its
//    listed Tiled properties set on the template's fields (a waypoint property becomes a reference to that
//    NavNode), all before anything wakes; any other point object becomes an empty object; each is named
//    as in the map, under a container named after its layer ("Boxes", "Chests", "Spawners");
//  - the map's "maxPlayers" and "tutorialSpawnNode" properties set the arena beside it.
// A map that cannot be read builds nothing and ends the run with exit code 2 and one critical line naming
// the file and the faulty object (a broken authored arena is a start-up error, not an empty match).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteBaker.h"

namespace Engine {
class TiledMap;
class TiledPlacements;
}  // namespace Engine

namespace Game {

class ArenaMapLoader : public Engine::Behaviour {
 public:
  // The map's asset path, e.g. "maps/ArenaA.json", and the placements of its objects.
  std::string m_map;
  std::string m_placements = "maps/placements.json";

  static void Describe(Engine::TypeBuilder<ArenaMapLoader>& type) {
    type.field("m_map", &ArenaMapLoader::m_map).field("m_placements", &ArenaMapLoader::m_placements);
  }

  void Awake() override;
  // A window grown past the density the floor and the world art were prepared for gets them again,
  // finer, so they stay sharp.
  void Update() override;

  // The art is drawn at 128 px per world unit while sprites without a description read at 100.
  static constexpr float kArtPixelsPerUnit = 128.0f;
  static constexpr float kArtScale = 100.0f / kArtPixelsPerUnit;
  // Texels per world unit the floor is baked and the world art rasterized at, for a view that draws
  // `drawnPixelsPerUnit` screen pixels per unit: the art's own density, halved (down to an eighth) while
  // the half still is no coarser than the view. Texels finer than the view cost memory and texture reads
  // for nothing; halving keeps each texel an exact block of art texels.
  [[nodiscard]] static float FloorBakeDensity(float drawnPixelsPerUnit);
  // Floor tiles draw on their own sorting layer, behind everything that is sorted by height.
  static constexpr const char* kFloorLayer = "Background";

  // Builds the map's objects under this loader's object; throws Engine::LoadError for a map that is not
  // an isometric arena.
  void Build(const Engine::TiledMap& map, const Engine::TiledPlacements& placements);

 private:
  struct Builder;
  // A floor layer's tiles, kept to bake them again, and the object its chunks are under.
  struct Floor {
    Engine::Ref<Engine::GameObject> group;
    std::vector<Engine::StillSprite> tiles;
  };
  // Screen pixels per world unit of the main camera's view.
  [[nodiscard]] static float ViewPixelsPerUnit();
  // Makes the floor's chunk objects under its group, listed in `made` (to be constructed by the caller).
  void BakeFloor(const Floor& floor, std::vector<Engine::GameObject*>& made) const;
  std::vector<Floor> floors_;
  float preparedDensity_ = kArtPixelsPerUnit;
};

}  // namespace Game
