/*
 * Takes the tuning record from the authored document to its live state: parsed, bound to a
 * catalogue, then overlaid with remote records. LoadConfig binds first, hands each remote record
 * it finds to ApplyRemoteRecord, and last passes the resulting shop to the assets.
 * ApplyRemoteRecord turns the key into a member pointer for MergeRecord, which works on a copy, so
 * a rejected record leaves the live one as it was.
 */
#include "game/core/GameConfig.h"

#include <spdlog/spdlog.h>

#include "engine/core/LoadError.h"
#include "engine/platform/RemoteSettings.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfigValidator.h"
#include "game/core/RecordAsset.h"
#include "game/core/RecordJson.h"

namespace Game {

namespace {

// Exists for its initialiser: static initialisation calls RegisterLoader, and nothing reads the
// bool.
[[maybe_unused]] const bool registered = RecordAsset<GameConfig>::RegisterLoader();

std::string Join(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

// Overwrites one record of a copy of `config`, then validates the whole copy; `config` changes only
// when both succeed.
template <typename R>
bool MergeRecord(GameConfig& config, R GameConfig::*member, std::string_view key,
                 const nlohmann::json& fields, const GameAssets& assets, std::string* error) {
  auto fail = [error](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (!fields.is_object()) return fail("not a JSON object");
  // Starting from the current values lets a remote record name just the fields it changes:
  // {"playerMaxLevel": 3} leaves the rest of `game` alone.
  nlohmann::json merged = RecordJson::Value(config.*member);
  std::vector<std::string> unknown;
  const auto skipped = Engine::RemoteSettings::OverwriteFields(merged, fields, &unknown);
  // One field of the wrong kind rejects the record, while unknown names are merely logged.
  if (!skipped.empty()) return fail("wrong kind of value for " + Join(skipped));
  // Likely a misspelt or newer field: harmless, but worth one line so its author can notice.
  if (!unknown.empty())
    spdlog::warn("GameConfig: remote record \"{}\" has unknown fields, ignored: {}", key, Join(unknown));
  // The whole config is copied, not just one member, because the validator compares records with
  // each other as well as with the catalogue.
  GameConfig candidate = config;
  try {
    RecordJson::Read(merged, candidate.*member, "remote record " + std::string(key));
  } catch (const Engine::LoadError& loadError) {
    return fail(loadError.what());
  }
  if (const std::string rule = GameConfigValidator::Check(candidate, assets); !rule.empty())
    return fail(rule);
  config = std::move(candidate);
  return true;
}

}  // namespace

std::int32_t GameConfig::WeaponConfig::getLevelMax(std::int32_t id) const {
  // A kind with 5 levels answers 4, one with none answers -1. at() throws std::out_of_range for an
  // id outside the catalogue, negative ones included, since they wrap to huge indices.
  return static_cast<std::int32_t>(assets_->weapons.at(static_cast<std::size_t>(id)).levels.size()) - 1;
}

std::int32_t GameConfig::PowerUpsConfig::getLevelMax(std::int32_t id) const {
  return static_cast<std::int32_t>(assets_->powerUps.at(static_cast<std::size_t>(id)).levels.size()) - 1;
}

void GameConfig::BindCatalogue(const GameAssets* assets) {
  weapons.bind(assets);
  powerUps.bind(assets);
}

bool GameConfig::ApplyRemoteRecord(std::string_view key, const nlohmann::json& fields,
                                   const GameAssets& assets, std::string* error) {
  // The key "GameConfig" selects the `game` member, not the whole config.
  if (key == "GameConfig") return MergeRecord(*this, &GameConfig::game, key, fields, assets, error);
  if (key == "PlayerConfig") return MergeRecord(*this, &GameConfig::player, key, fields, assets, error);
  if (key == "BotsConfig") return MergeRecord(*this, &GameConfig::bots, key, fields, assets, error);
  if (key == "EnemiesConfig") return MergeRecord(*this, &GameConfig::enemies, key, fields, assets, error);
  if (key == "PowerUpsConfig") return MergeRecord(*this, &GameConfig::powerUps, key, fields, assets, error);
  if (key == "LootsConfig") return MergeRecord(*this, &GameConfig::loots, key, fields, assets, error);
  if (key == "CratesConfig") return MergeRecord(*this, &GameConfig::crates, key, fields, assets, error);
  if (key == "ShopConfig") return MergeRecord(*this, &GameConfig::shop, key, fields, assets, error);
  if (error) *error = "unknown record key";
  return false;
}

void GameConfig::LoadConfig(const Engine::RemoteSettings* remote, GameAssets& assets) {
  BindCatalogue(&assets);
  if (useRemoteSettings && remote) {
    for (std::string_view key : kRemoteKeys) {
      const nlohmann::json* record = remote->GetRecord(key);
      if (!record) continue;
      std::string error;
      if (!ApplyRemoteRecord(key, *record, assets, &error))
        spdlog::warn("GameConfig: remote record \"{}\" rejected, the authored one stays: {}", key, error);
    }
  }
  // Comes last so that the catalogue receives the merged shop; it also runs when remote settings
  // are off or absent.
  assets.ApplyConfig(shop);
}

GameConfig GameConfig::FromDocument(const nlohmann::json& document, const std::string& file) {
  // The result has no catalogue yet, so getLevelMax must wait for BindCatalogue.
  GameConfig config;
  RecordJson::Read(document, config, file);
  return config;
}

}  // namespace Game
