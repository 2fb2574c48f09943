// Feeds arbitrary remote settings documents to the game's configuration merge: every record is merged
// onto the authored configuration, and whatever is accepted must still pass the validator and copy its
// prices into the catalogue without reading past a list.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineContext.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/platform/RemoteSettings.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigValidator.h"

namespace {

template <typename T>
T Authored(const char* path) {
  const auto file = Engine::AssetDatabase::Get().Resolve(path).string();
  return T::FromDocument(Engine::SceneLoader::ReadDocument(file), file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Engine::EngineContext context;  // one for the run: the authored data below load once
  static const bool layers =
      (Engine::TagsAndLayers::Load(Engine::AssetDatabase::Get().Resolve("project.json")), true);
  static const Game::GameAssets authoredAssets = Authored<Game::GameAssets>("catalogue/GameAssets.json");
  static const Game::GameConfig authoredConfig = Authored<Game::GameConfig>("config/GameConfig.json");
  (void)layers;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto records = Engine::RemoteSettings::ParseDocument(text, nullptr);
  if (!records) return 0;
  Game::GameAssets assets = authoredAssets;
  Game::GameConfig config = authoredConfig;
  config.BindCatalogue(&assets);
  for (const auto& [key, record] : *records) {
    std::string error;
    const bool accepted = config.ApplyRemoteRecord(key, record, assets, &error);
    if (!accepted && error.empty()) throw std::logic_error("a rejected record needs a reason");
    if (const std::string rule = Game::GameConfigValidator::Check(config, assets); !rule.empty())
      throw std::logic_error("a merged configuration breaks a rule: " + rule);
  }
  assets.ApplyConfig(config.shop);
  return 0;
}
