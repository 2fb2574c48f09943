#include "game/match/ArenaMapLoader.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/LoadContext.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBaker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tiled/TiledIsometric.h"
#include "engine/tiled/TiledMapReader.h"
#include "engine/tiled/TiledPlacements.h"
#include "game/match/AMap.h"
#include "game/pathfinding/NavMapGraph.h"
#include "game/pathfinding/NavNode.h"
#include "game/presentation/IsometricSpriteSorter.h"

namespace Game {

ENGINE_REGISTER_TYPE(ArenaMapLoader, Engine::Behaviour);

namespace {

using Engine::GameObject;
using Engine::TiledIsometric;
using Engine::TiledLayer;
using Engine::TiledMap;
using Engine::TiledObject;

bool LayerFlag(const TiledLayer& layer, std::string_view name) {
  return layer.kind == TiledLayer::Kind::Tiles && layer.properties.Bool(name).value_or(false);
}

// The asset path of a tileset image written relative to the map; empty when it would leave the assets.
std::string ImageAssetPath(const std::string& mapAssetPath, const std::string& image) {
  const std::filesystem::path joined = std::filesystem::path(mapAssetPath).parent_path() / image;
  const std::string normal = joined.lexically_normal().generic_string();
  if (normal.empty() || normal.starts_with("..") || normal.starts_with("/")) return {};
  return normal;
}

// Sprite of every tile id (tilesets that are collections of images); ids without an image are absent.
class TileSprites {
 public:
  TileSprites(const TiledMap& map, const std::string& mapAssetPath, const nlohmann::json& tilesets);
  [[nodiscard]] std::shared_ptr<const Engine::Sprite> Find(std::uint32_t gid) const {
    const auto found = sprites_.find(gid);
    return found == sprites_.end() ? nullptr : found->second;
  }

 private:
  std::map<std::uint32_t, std::shared_ptr<const Engine::Sprite>> sprites_;
};

TileSprites::TileSprites(const TiledMap& map, const std::string& mapAssetPath,
                         const nlohmann::json& tilesets) {
  if (!tilesets.is_array()) return;
  for (std::size_t i = 0; i < tilesets.size() && i < map.tilesets.size(); ++i) {
    if (!tilesets[i].is_object()) continue;
    const nlohmann::json& tiles = tilesets[i].value("tiles", nlohmann::json::array());
    if (!tiles.is_array()) continue;
    for (const nlohmann::json& tile : tiles) {
      if (!tile.is_object() || !tile.contains("id") || !tile["id"].is_number_unsigned() ||
          !tile.contains("image") || !tile["image"].is_string())
        continue;
      const std::string path = ImageAssetPath(mapAssetPath, tile["image"].get<std::string>());
      if (path.empty()) continue;
      const auto id = tile["id"].get<std::uint64_t>();
      if (id >= static_cast<std::uint64_t>(map.tilesets[i].tileCount)) continue;
      const auto gid = static_cast<std::uint32_t>(map.tilesets[i].firstGid) + static_cast<std::uint32_t>(id);
      try {
        sprites_[gid] = Engine::Sprite::Find(path);
      } catch (const Engine::LoadError& error) {
        // The tile is left undrawn; its walls still collide.
        spdlog::error("ArenaMapLoader: {}", error.what());
      }
    }
  }
}

GameObject* NewChild(const std::string& name, GameObject& parent) {
  return Engine::World::Get().NewObject(name, parent.scene(), &parent.transform(), false);
}

}  // namespace

void ArenaMapLoader::Awake() {
  if (m_map.empty()) return;
  try {
    const std::filesystem::path file = Engine::AssetDatabase::Get().Resolve(m_map);
    const Engine::TiledPlacements placements =
        m_placements.empty()
            ? Engine::TiledPlacements{}
            : Engine::TiledPlacements::Load(Engine::AssetDatabase::Get().Resolve(m_placements));
    Build(Engine::TiledMapReader::Load(file), placements);
  } catch (const Engine::LoadError& error) {
    // An authored arena that cannot be built would start a match with nothing in it: a broken data
    // folder, so the run stops with the message naming the file and the object, as bad arguments do.
    spdlog::critical("ArenaMapLoader: the arena cannot be built: {}", error.what());
    if (auto* application = Engine::Application::current()) application->Quit(2);
  }
}

// Everything the build makes, silent until it is all in place.
struct ArenaMapLoader::Builder {
  struct Placed {
    GameObject* object;
    const TiledObject* source;
    const Engine::TiledPlacement* placement;
  };
  const TiledMap& map;
  const Engine::TiledPlacements& placements;
  const TiledIsometric iso;
  const TileSprites sprites;
  GameObject& root;
  std::vector<GameObject*> made;
  std::map<std::int32_t, Pathfinding::NavNode*> nodes;  // by map object id
  std::vector<Placed> placed;
  int wallsLayer = Engine::TagsAndLayers::NameToLayer("Walls");
  int navLayer = Engine::TagsAndLayers::NameToLayer("NavNode");

  GameObject* Child(const std::string& name, GameObject& parent) {
    GameObject* object = NewChild(name, parent);
    made.push_back(object);
    return object;
  }
  // The layer's tiles and the object for its chunks (none without a renderer or tiles).
  Floor FloorLayer(const TiledLayer& layer);
  void WallLayer(const TiledLayer& layer);
  void WallColliders(const std::vector<TiledIsometric::Polygon>& outlines, GameObject& group);
  void ObjectLayer(const TiledLayer& layer);
  GameObject* Place(const TiledObject& object, GameObject& group);
  void Link();
  void SetPlacedProperties();
  static void SetProperty(GameObject& object, const Engine::TiledPlacement::Property& target,
                          const Engine::TiledProperty& property, Engine::LoadContext& context);
};

// The floor never changes: its tiles are baked into a few large textures at load instead of being drawn
// (and sorted) one by one every frame. Without a renderer nothing is drawn, so nothing is made.
ArenaMapLoader::Floor ArenaMapLoader::Builder::FloorLayer(const TiledLayer& layer) {
  if (!Engine::WorldRenderer::current()) return {};
  Floor floor;
  for (std::int32_t row = 0; row < layer.height; ++row)
    for (std::int32_t column = 0; column < layer.width; ++column)
      if (auto sprite = sprites.Find(layer.TileAt(column, row)))
        floor.tiles.push_back({std::move(sprite), iso.TileCentre(column, row), kArtScale});
  if (!floor.tiles.empty()) floor.group = Child(layer.name, root);
  return floor;
}

float ArenaMapLoader::ViewPixelsPerUnit() {
  const Engine::Camera* camera = Engine::Camera::main();
  return camera ? static_cast<float>(Engine::Screen::height()) / (2.0f * camera->orthographicSize())
                : kArtPixelsPerUnit;
}

void ArenaMapLoader::BakeFloor(const Floor& floor, std::vector<GameObject*>& made) const {
  Engine::WorldRenderer* renderer = Engine::WorldRenderer::current();
  GameObject* group = floor.group.get();
  if (!renderer || !group) return;
  // Nothing is drawn under the floor: baked over the background the view is cleared to, every chunk is
  // opaque and draws without blending.
  const Engine::Camera* camera = Engine::Camera::main();
  Engine::Color background = camera ? camera->backgroundColor() : Engine::Color::Black();
  background.a = 1.0f;
  const auto material = std::make_shared<Engine::Material>("Sprites/Premultiplied");
  material->setOpaque(true);
  // Chunks never overlap, so their drawing order is free: one sorting order per atlas page draws the
  // layer in a call per page instead of one per change along the rows.
  std::vector<const Engine::Texture*> pages;
  for (const Engine::BakedChunk& chunk : Engine::SpriteBaker::Bake(
           floor.tiles, {.pixelsPerUnit = preparedDensity_, .background = background}, renderer->batch())) {
    auto page = std::find(pages.begin(), pages.end(), &chunk.sprite->texture());
    if (page == pages.end()) page = pages.insert(pages.end(), &chunk.sprite->texture());
    GameObject* object = NewChild(group->name(), *group);
    made.push_back(object);
    object->transform().setPosition(chunk.position);
    auto* art = object->AddComponent<Engine::SpriteRenderer>();
    art->setSprite(chunk.sprite);
    art->setSharedMaterial(material);
    art->setSortingLayerName(kFloorLayer);
    art->setSortingOrder(Engine::Renderer::kLowestOrder + static_cast<int>(page - pages.begin()));
  }
}

void ArenaMapLoader::Update() {
  Engine::WorldRenderer* renderer = Engine::WorldRenderer::current();
  if (!renderer) return;
  const float wanted = FloorBakeDensity(ViewPixelsPerUnit());
  if (wanted <= preparedDensity_) return;
  preparedDensity_ = wanted;
  renderer->setWorldArtScale(preparedDensity_ / kArtPixelsPerUnit);
  std::vector<GameObject*> made;
  for (const Floor& floor : floors_) {
    GameObject* group = floor.group.get();
    if (!group) continue;
    for (Engine::Transform* chunk : group->transform().children()) Engine::Destroy(&chunk->gameObject());
    BakeFloor(floor, made);
  }
  Engine::World::Get().Construct(made);
}

float ArenaMapLoader::FloorBakeDensity(float drawnPixelsPerUnit) {
  float density = kArtPixelsPerUnit;
  for (int step = 0; step < 3 && density / 2.0f >= drawnPixelsPerUnit; ++step) density /= 2.0f;
  return density;
}

void ArenaMapLoader::Builder::WallLayer(const TiledLayer& layer) {
  GameObject* group = Child(layer.name, root);
  for (std::int32_t row = 0; row < layer.height; ++row)
    for (std::int32_t column = 0; column < layer.width; ++column) {
      const auto sprite = sprites.Find(layer.TileAt(column, row));
      if (!sprite) continue;
      GameObject* tile = Child(layer.name, *group);
      tile->transform().setPosition(iso.TileCentre(column, row));
      GameObject* art = Child("Art", *tile);
      auto* renderer = art->AddComponent<Engine::SpriteRenderer>();
      renderer->setSprite(sprite);
      art->transform().setLocalScale({kArtScale, kArtScale});
      // A tall tile stands on the bottom corner of its diamond, as the editor draws it; its object stays on
      // the diamond's centre, which is the height it sorts by.
      art->transform().setLocalPosition({0.0f, (sprite->size().y * kArtScale - 0.5f) * 0.5f});
      tile->AddComponent<Presentation::IsometricSpriteSorter>()->AddSprite(*renderer, 0);
    }
  WallColliders(iso.TileRegions(layer), *group);
}

void ArenaMapLoader::Builder::WallColliders(const std::vector<TiledIsometric::Polygon>& outlines,
                                            GameObject& group) {
  for (const TiledIsometric::Polygon& outline : outlines) {
    if (outline.size() < 3) continue;
    GameObject* shape = Child("WallCollider", group);
    shape->setLayer(wallsLayer);
    shape->AddComponent<Engine::PolygonCollider2D>()->setPoints(outline);
  }
}

void ArenaMapLoader::Builder::ObjectLayer(const TiledLayer& layer) {
  GameObject* group = Child(layer.name, root);
  if (layer.properties.Bool("walls").value_or(false)) {
    std::vector<TiledIsometric::Polygon> outlines;
    for (const TiledObject& object : layer.objects) outlines.push_back(iso.ObjectOutline(object, layer));
    WallColliders(outlines, *group);
    return;
  }
  for (const TiledObject& object : layer.objects) {
    GameObject* point = Place(object, *group);
    point->transform().setPosition(iso.ObjectToWorld(object.position, layer));
    if (object.type != Pathfinding::NavMapGraph::kNodeType) continue;
    point->setTag("NavNode");
    point->setLayer(navLayer);
    auto* node = point->AddComponent<Pathfinding::NavNode>();
    node->m_radius = static_cast<float>(object.properties.Float("radius").value_or(1.0));
    auto* disc = point->AddComponent<Engine::CircleCollider2D>();
    disc->m_isTrigger = true;
    disc->m_radius = node->m_radius;
    nodes[object.id] = node;
  }
}

GameObject* ArenaMapLoader::Builder::Place(const TiledObject& object, GameObject& group) {
  const Engine::TiledPlacement* placement = placements.Find(object.type);
  if (!placement || placement->templatePath.empty()) return Child(object.name, group);
  const auto copy = Engine::AssetDatabase::Get().Load<Engine::Template>(placement->templatePath);
  const std::vector<GameObject*> built = copy->Build(root.scene(), &group.transform());
  made.insert(made.end(), built.begin(), built.end());
  GameObject* copyRoot = built.front();
  copyRoot->setName(object.name);
  placed.push_back({copyRoot, &object, placement});
  return copyRoot;
}

// The Tiled value of a property in scene-data form; object properties become references by map object id.
static nlohmann::json SceneValue(const Engine::TiledProperty& property) {
  if (property.type == Engine::TiledProperty::Type::Object)
    return nlohmann::json{{"ref", std::get<std::int64_t>(property.value)}};
  return std::visit([](const auto& value) { return nlohmann::json(value); }, property.value);
}

// A property that cannot be set is logged and left at the template's value: the rest of the arena still
// plays, and the map checker names the fault.
void ArenaMapLoader::Builder::SetPlacedProperties() {
  Engine::LoadContext context(map.fileName);
  for (const auto& [id, node] : nodes) context.AddObject(id, &node->gameObject());
  for (const Placed& entry : placed) {
    context.setObject(entry.source->name);
    for (const Engine::TiledPlacement::Property& target : entry.placement->properties) {
      const Engine::TiledProperty* property = entry.source->properties.Find(target.name);
      if (!property) continue;
      try {
        SetProperty(*entry.object, target, *property, context);
      } catch (const Engine::LoadError& error) {
        spdlog::error("ArenaMapLoader: {}", error.what());
      }
    }
  }
}

void ArenaMapLoader::Builder::SetProperty(GameObject& object, const Engine::TiledPlacement::Property& target,
                                          const Engine::TiledProperty& property,
                                          Engine::LoadContext& context) {
  const Engine::TypeDescriptor* wanted = Engine::TypeRegistry::Get().Find(target.component);
  Engine::Component* component = nullptr;
  for (const auto& candidate : object.components())
    if (wanted && candidate->type()->IsA(*wanted)) component = candidate.get();
  context.setComponent(target.component);
  if (!component) context.Fail("the template has no " + target.component + " for \"" + target.name + "\"");
  component->type()->ApplyFields(*component, nlohmann::json{{target.field, SceneValue(property)}}, context);
}

void ArenaMapLoader::Builder::Link() {
  for (const auto& [id, node] : nodes) {
    const TiledObject* object = map.FindObject(id);
    for (std::int32_t i = 0;; ++i) {
      const auto neighbour = object->properties.ObjectId("neighbour" + std::to_string(i));
      if (!neighbour) break;
      const auto found = nodes.find(*neighbour);
      node->m_neighbours.push_back(found == nodes.end() ? nullptr : found->second);
    }
  }
}

void ArenaMapLoader::Build(const TiledMap& map, const Engine::TiledPlacements& placements) {
  // The floor and the world art are prepared for the view the arena opens in, before any is loaded.
  preparedDensity_ = FloorBakeDensity(ViewPixelsPerUnit());
  if (Engine::WorldRenderer* renderer = Engine::WorldRenderer::current())
    renderer->setWorldArtScale(preparedDensity_ / kArtPixelsPerUnit);
  // Tilesets that are collections of images keep their images only in the raw file.
  nlohmann::json tilesets;
  if (const auto file = Engine::AssetDatabase::Get().Resolve(m_map); std::filesystem::exists(file))
    tilesets = Engine::SceneLoader::ReadDocument(file.string()).value("tilesets", nlohmann::json::array());
  Builder builder{map, placements, TiledIsometric(map), TileSprites(map, m_map, tilesets), gameObject(), {},
                  {},  {}};
  for (const TiledLayer& layer : map.layers) {
    const bool floor = LayerFlag(layer, "floor");
    const bool walls = LayerFlag(layer, "walls");
    if (walls) {
      builder.WallLayer(layer);
    } else if (floor) {
      if (Floor made = builder.FloorLayer(layer); made.group) {
        BakeFloor(made, builder.made);
        floors_.push_back(std::move(made));
      }
    } else if (layer.kind == TiledLayer::Kind::Objects) {
      builder.ObjectLayer(layer);
    }
  }
  builder.Link();
  builder.SetPlacedProperties();
  if (AMap* arena = GetComponent<AMap>()) {
    if (const auto cap = map.properties.Int("maxPlayers"))
      arena->m_maxPlayers = static_cast<std::int32_t>(*cap);
    if (const auto spawn = map.properties.ObjectId("tutorialSpawnNode");
        spawn && builder.nodes.contains(*spawn))
      arena->tutorialSpawnNode = builder.nodes.at(*spawn);
  }
  Engine::World::Get().Construct(builder.made);
}

}  // namespace Game
