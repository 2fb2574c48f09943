/*
 * Builds arenas from their map files through the loader component and checks the object tree that
 * results against the same map read separately. The fixture first puts up the window, the
 * renderer, the tags and an active scene, since building an arena relies on them. The
 * parameterised suite repeats its checks for each shipped arena: links, walls, props, routes and
 * texel density. Nav and the screen size are static state shared by the tests, so route searches
 * need an arena built first and then Nav loaded. Two plain tests cover the density rule by itself
 * and maps that build nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tiled/TiledMapReader.h"
#include "game/entities/props/Box.h"
#include "game/entities/props/Chest.h"
#include "game/match/ArenaA.h"
#include "game/match/ArenaB.h"
#include "game/match/ArenaMapLoader.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavMapGraph.h"
#include "game/pathfinding/NavNode.h"
#include "tests/support/EngineReset.h"

namespace {

using Game::Pathfinding::NavNode;

// The real arena in a small headless window (its tiles are real sprites), never drawn.
template <typename Kind>
Game::AMap& BuildArena(const std::string& map) {
  Engine::World& world = Engine::World::Get();
  // The object stays out of construction until both components are on it, so the loader already
  // has its map path when Construct runs. The tests read the children straight after this returns,
  // without running a frame.
  Engine::GameObject* root = world.NewObject("Arena", *world.activeScene(), nullptr, false);
  root->AddComponent<Game::ArenaMapLoader>()->m_map = map;
  auto* arena = root->AddComponent<Kind>();
  world.Construct({root});
  return *arena;
}

// Each shipped arena, with a few of its places.
struct Shipped {
  // Resolved through the asset database, both by the loader and by the test's own reading of the
  // map.
  const char* map;
  // A plain function pointer, because each arena has its own component type and BuildArena is a
  // template over it.
  Game::AMap& (*build)(const std::string& map);
  // Paths below the arena's root, written as layer name, slash, object name.
  std::vector<std::string> places;
};

class ArenaMapLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, keeps a driver already set in the environment. It has to come before
    // the window, which is what starts the video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.headless = true;
    window_ = std::make_unique<Engine::Window>(options);
    renderer_ = std::make_unique<Engine::WorldRenderer>();
    // The tests compare layers by name, so the project's tags and layers must be loaded before an
    // arena is built.
    Engine::TagsAndLayers::Load(Engine::AssetDatabase::Get().Resolve("project.json"));
    Engine::World& world = Engine::World::Get();
    // BuildArena dereferences the active scene, so there must be one.
    world.setActiveScene(&world.CreateScene("ArenaTest", -1));
  }
  void TearDown() override {
    // Nav's graph is static and would otherwise carry this test's waypoints into the next one. It
    // is dropped while they still exist, and also after tests that never loaded it.
    Game::Pathfinding::Nav::UnLoad();
    TestSupport::ResetEngine();  // the objects go while the renderer is still there
    // The renderer goes before the window it was created after; the members' declaration order
    // gives the same sequence if TearDown is never reached.
    renderer_.reset();
    window_.reset();
  }
  // Uses the ArenaA component whatever the map, for tests where only the path matters.
  static Game::AMap& Arena(const std::string& map) { return BuildArena<Game::ArenaA>(map); }

 private:
  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::WorldRenderer> renderer_;
};

class ShippedArenaTest : public ArenaMapLoaderTest, public ::testing::WithParamInterface<Shipped> {
 protected:
  static Game::AMap& Build() { return GetParam().build(GetParam().map); }
  // Reads the file afresh on each call, so the expected values come from the map itself and not
  // from the built objects.
  static Engine::TiledMap Map() {
    return Engine::TiledMapReader::Load(Engine::AssetDatabase::Get().Resolve(GetParam().map));
  }
};

TEST_P(ShippedArenaTest, TheArenaGetsEveryWaypointWithItsLinksAndTheArenaSettings) {
  const Engine::TiledMap map = Map();
  const auto graph = Game::Pathfinding::NavMapGraph::Read(map);
  Game::AMap& arena = Build();

  std::vector<NavNode*> nodes;
  arena.gameObject().GetComponentsInChildren<NavNode>(nodes);
  // Stops here on a mismatch, because the lookups by name below throw for a waypoint that was not
  // built.
  ASSERT_EQ(nodes.size(), graph.sources().size());
  std::map<std::string, NavNode*> byName;
  for (NavNode* node : nodes) {
    byName[node->gameObject().name()] = node;
    EXPECT_TRUE(node->gameObject().CompareTag("NavNode"));
    EXPECT_EQ(node->gameObject().layer(), Engine::TagsAndLayers::NameToLayer("NavNode"));
  }
  // Links as authored, in their order, skipping empty entries and repeats.
  for (std::size_t n = 0; n < graph.sources().size(); ++n) {
    const NavNode* node = byName.at(graph.sources()[n].name);
    std::vector<std::string> expected;
    std::set<std::int32_t> seen;
    // The expected list drops id 0, the waypoint's own id and ids already seen, and keeps the rest
    // in order: for waypoint 7, the ids 9, 0, 7, 9, 12 leave 9 and 12.
    for (const std::int32_t id : graph.neighbourIds(static_cast<std::int32_t>(n)))
      if (id != 0 && id != graph.sources()[n].objectId && seen.insert(id).second)
        expected.push_back(map.FindObject(id)->name);
    std::vector<std::string> linked;
    for (const auto& link : node->links()) linked.push_back(link.node->gameObject().name());
    EXPECT_EQ(linked, expected) << graph.sources()[n].name;
  }
  ASSERT_TRUE(arena.tutorialSpawnNode);
  // The map stores the spawn waypoint as an object id, so it is turned into a name before
  // comparing.
  EXPECT_EQ(arena.tutorialSpawnNode->gameObject().name(),
            map.FindObject(*map.properties.ObjectId("tutorialSpawnNode"))->name);
  EXPECT_EQ(arena.maxPlayers(), map.properties.Int("maxPlayers").value());

  Game::Pathfinding::Nav::Load();
  EXPECT_EQ(Game::Pathfinding::Nav::nodes().size(), nodes.size());
  EXPECT_TRUE(Game::Pathfinding::Nav::FindPath(nodes.front(), nodes.back()).has_value());
}

TEST_P(ShippedArenaTest, WallsCollideOnTheWallLayerAndPropPlacesAreNamedObjects) {
  Game::AMap& arena = Build();
  std::vector<Engine::PolygonCollider2D*> walls;
  arena.gameObject().GetComponentsInChildren<Engine::PolygonCollider2D>(walls);
  // Without this the loop below would pass on an arena with no walls at all.
  ASSERT_FALSE(walls.empty());
  for (const auto* wall : walls)
    EXPECT_EQ(wall->gameObject().layer(), Engine::TagsAndLayers::NameToLayer("Walls"));
  const Engine::Transform& root = arena.transform();
  for (const std::string& place : GetParam().places) EXPECT_NE(root.Find(place), nullptr) << place;
}

// Boxes and chests are copies of their templates; each chest's "destinationNode" is the waypoint it names.
TEST_P(ShippedArenaTest, BoxesAndChestsArePlacedFromTheirTemplatesWithTheirWaypoints) {
  const Engine::TiledMap map = Map();
  Game::AMap& arena = Build();
  std::size_t boxes = 0, chests = 0;
  for (const Engine::TiledLayer& layer : map.layers)
    for (const Engine::TiledObject& object : layer.objects) {
      // Every object of every layer must be found under a child named after its layer, whatever
      // its type; only boxes and chests are looked at further.
      const Engine::Transform* placed = arena.transform().Find(layer.name + "/" + object.name);
      ASSERT_NE(placed, nullptr) << object.name;
      if (object.type == "Box") {
        ++boxes;
        EXPECT_NE(placed->gameObject().GetComponent<Game::Entities::Props::Box>(), nullptr) << object.name;
        EXPECT_TRUE(placed->gameObject().CompareTag("Box"));
      }
      if (object.type != "Chest") continue;
      ++chests;
      const auto* chest = placed->gameObject().GetComponent<Game::Entities::Props::Chest>();
      ASSERT_NE(chest, nullptr) << object.name;
      EXPECT_TRUE(placed->gameObject().CompareTag("Chest"));
      ASSERT_NE(chest->destinationNode(), nullptr) << object.name;
      EXPECT_EQ(chest->destinationNode()->gameObject().name(),
                map.FindObject(*object.properties.ObjectId("destinationNode"))->name);
    }
  // A map whose objects had lost these types would otherwise skip the checks above unnoticed.
  EXPECT_GT(boxes, 0u);
  EXPECT_GT(chests, 0u);
}

// Fighters spawn on any waypoint: from each one a route leads to every chest's waypoint and to the first
// waypoint of every bug spawner, as the built arena's own graph finds it.
TEST_P(ShippedArenaTest, FromEveryWaypointARouteLeadsToEveryChestAndSpawner) {
  const Engine::TiledMap map = Map();
  Game::AMap& arena = Build();
  std::map<std::string, NavNode*> byName;
  std::vector<NavNode*> nodes;
  arena.gameObject().GetComponentsInChildren<NavNode>(nodes);
  for (NavNode* node : nodes) byName[node->gameObject().name()] = node;
  std::vector<NavNode*> goals;
  // An object with either property gives a goal; it counts as a chest by its type, and anything
  // else counts as a spawner.
  std::size_t chests = 0, spawners = 0;
  for (const Engine::TiledLayer& layer : map.layers)
    for (const Engine::TiledObject& object : layer.objects)
      for (const char* property : {"destinationNode", "firstNavNode"})
        if (const auto id = object.properties.ObjectId(property)) {
          (object.type == "Chest" ? chests : spawners) += 1;
          goals.push_back(byName.at(map.FindObject(*id)->name));
        }
  EXPECT_EQ(chests, 4u);
  EXPECT_EQ(spawners, 4u);
  // Loaded only after Build, so that the graph holds this arena's waypoints. Every waypoint is
  // then paired with every goal, including a goal with itself, which must also give a route.
  Game::Pathfinding::Nav::Load();
  for (const auto& from : Game::Pathfinding::Nav::nodes())
    for (NavNode* goal : goals)
      EXPECT_TRUE(Game::Pathfinding::Nav::FindPath(from.get(), goal).has_value())
          << from->gameObject().name() << " to " << goal->gameObject().name();
}

// Each case is named after its map's file stem, "maps/ArenaA.json" giving "ArenaA", because a test
// name may not hold slashes or dots.
INSTANTIATE_TEST_SUITE_P(
    Arenas, ShippedArenaTest,
    ::testing::Values(Shipped{"maps/ArenaA.json",
                              &BuildArena<Game::ArenaA>,
                              {"Boxes/Box01", "Chests/Chest04", "Spawners/WaspSpawnerSouth"}},
                      Shipped{"maps/ArenaB.json",
                              &BuildArena<Game::ArenaB>,
                              {"Boxes/Box04", "Chests/Chest04", "Spawners/SpiderSpawner02"}}),
    [](const auto& shipped) { return std::filesystem::path(shipped.param.map).stem().string(); });

// The floor's chunks and the world art (walls, props), prepared for the view: coarser only while no coarser
// than what the view draws, and finer again once the window grows past that.
TEST_P(ShippedArenaTest, FloorAndWorldArtAreNoFinerThanTheMainCameraDrawsThem) {
  const float art = Game::ArenaMapLoader::kArtPixelsPerUnit;
  // Texels per world unit as drawn, of the floor's chunks and of the rest (art scaled by its object).
  const auto densities = [](const Game::AMap& arena, bool floor) {
    std::vector<Engine::SpriteRenderer*> renderers;
    arena.gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(renderers);
    // A set folds equal densities together, so comparing it with a single value proves that every
    // matching renderer has that density and that there is at least one. Renderers already due for
    // destruction are skipped, as they can still hang in the tree.
    std::set<float> found;
    for (const auto* renderer : renderers)
      if ((renderer->sortingLayerName() == Game::ArenaMapLoader::kFloorLayer) == floor &&
          !renderer->gameObject().destroyRequested() && renderer->sprite()->isWorldArt() != floor)
        found.insert(renderer->sprite()->pixelsPerUnit() / renderer->transform().lossyScale().x);
    return found;
  };
  Game::AMap& unseen = Build();
  EXPECT_EQ(densities(unseen, true), std::set<float>{art}) << "no camera: the art's own density";
  EXPECT_EQ(densities(unseen, false), std::set<float>{art});

  Engine::World& world = Engine::World::Get();
  Engine::GameObject* eye = world.NewObject("Camera", *world.activeScene(), nullptr, false);
  eye->setTag("MainCamera");
  eye->AddComponent<Engine::Camera>()->setOrthographicSize(7.0f);
  world.Construct({eye});
  // An orthographic size of 7 shows 14 units of height, and 720 / 14 is 51.4. Half the art's
  // density still covers that, a quarter does not.
  Engine::Screen::setSize({1280, 720});  // 51.4 pixels per unit
  Game::AMap& seen = Build();
  EXPECT_EQ(densities(seen, true), std::set<float>{art / 2.0f});
  EXPECT_EQ(densities(seen, false), std::set<float>{art / 2.0f});
  // The first arena was built at full density, yet its walls and props turn coarser with the
  // second one's.
  EXPECT_EQ(densities(unseen, false), std::set<float>{art / 2.0f}) << "the art is shared";

  auto& loader = *seen.GetComponent<Game::ArenaMapLoader>();
  // Called by hand, since no frame loop runs here.
  loader.Update();
  EXPECT_EQ(densities(seen, true), std::set<float>{art / 2.0f}) << "nothing to do for the same view";
  // 1080 / 14 is 77.1, more than half the art's density, so the full art is needed again.
  Engine::Screen::setSize({1920, 1080});  // 77.1 pixels per unit
  loader.Update();
  world.EndFrame();
  EXPECT_EQ(densities(seen, true), std::set<float>{art});
  EXPECT_EQ(densities(seen, false), std::set<float>{art});
  Engine::Screen::setSize({1280, 720});
  loader.Update();
  world.EndFrame();
  EXPECT_EQ(densities(seen, true), std::set<float>{art}) << "a smaller window keeps the finer texels";
}

// The density is halved only while the result is no less than what is drawn: half the art's
// density plus 0.5 keeps the full art, exactly half allows one halving. It stops at an eighth,
// even for 0, and NaN keeps the full art. Halving a float is exact, so the results can be compared
// for equality.
TEST(FloorBakeDensity, HalvesTheArtWhileTheViewStillGetsAsManyTexelsAsItDraws) {
  const float art = Game::ArenaMapLoader::kArtPixelsPerUnit;
  const struct {
    float drawn;
    float baked;
  } cases[] = {{1000.0f, art},           {art, art},          {art / 2.0f + 0.5f, art},
               {art / 2.0f, art / 2.0f}, {51.4f, art / 2.0f}, {25.7f, art / 4},
               {1.0f, art / 8.0f},       {0.0f, art / 8.0f},  {std::nanf(""), art}};
  for (const auto& c : cases)
    EXPECT_EQ(Game::ArenaMapLoader::FloorBakeDensity(c.drawn), c.baked) << "drawn " << c.drawn;
}

// A map that cannot be used must not throw or leave a half-built tree: BuildArena still returns
// its arena, only without children.
TEST_F(ArenaMapLoaderTest, AnUnreadableMapBuildsNothing) {
  for (const char* map : {"maps/NoSuchArena.json", "../outside.json", "catalogue/GameAssets.json"}) {
    Game::AMap& arena = Arena(map);
    EXPECT_EQ(arena.transform().childCount(), 0u) << map;
  }
}

}  // namespace
