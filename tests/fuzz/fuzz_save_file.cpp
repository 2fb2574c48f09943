// Any input as Quillmoor.sav: the reader and the mapping answer a record or one clean error; the
// inspector prints every record the mapping accepts; the record writes and maps back to the same bytes;
// and the player data load over it (repair, rebuild, clamps) keeps every list indexable.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include <spdlog/spdlog.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineContext.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/Reader.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/CloudDatasGraph.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDatas.h"
#include "game/core/SaveInspector.h"

namespace {

using Game::GameDatas;

// Hands the fuzzed record to the player data as the save file would.
class GivenSave final : public GameDatas::SaveFile {
 public:
  // Takes the record by value and moves it in, so the caller decides whether to give up its own
  // copy.
  explicit GivenSave(GameDatas::CloudDatas datas) : datas_(std::move(datas)) {}
  // The stamp is ignored and a copy is returned, so the record is handed over whatever the
  // preferences say was last committed, and a second load would give it again.
  [[nodiscard]] std::optional<GameDatas::CloudDatas> Load(std::string_view /*committedStamp*/) override {
    return datas_;
  }
  // Nothing goes to disk: the bytes stay in written, where the fuzz entry looks for them
  // afterwards, and the answer is their stamp.
  [[nodiscard]] std::optional<std::string> Save(const GameDatas::CloudDatas& datas,
                                                std::string_view /*committedStamp*/) override {
    written = Game::CloudDatasFile::Serialize(datas);
    return Game::CloudDatasFile::StampOf(written);
  }
  void Reset() override {}
  std::string written;

 private:
  GameDatas::CloudDatas datas_;
};

// Built once and shared by all inputs, so preferences, config and catalogue carry over while the
// record and its GameDatas are new each time. Members are built in declaration order and before
// the constructor body: folder must stay above preferences, which is built from it.
struct World {
  World() {
    spdlog::set_level(spdlog::level::off);
    Engine::TagsAndLayers::Load(
        Engine::AssetDatabase::Get().Resolve("project.json"));  // the config names layers
    const auto read = [](const char* path) {
      const auto file = Engine::AssetDatabase::Get().Resolve(path).string();
      return Engine::SceneLoader::ReadDocument(file);
    };
    assets = Game::GameAssets::FromDocument(read("catalogue/GameAssets.json"), "GameAssets.json");
    config = Game::GameConfig::FromDocument(read("config/GameConfig.json"), "GameConfig.json");
    // Hands over the address of the assets member, so a World must stay where it was built; the
    // static local in the fuzz entry does.
    config.BindCatalogue(&assets);
  }
  Engine::EngineContext context;  // first: the loads below need it
  Game::GameAssets assets;
  Game::GameConfig config;
  Engine::DataFolder folder{std::filesystem::temp_directory_path() / "quillmoor-fuzz-save"};
  Engine::Preferences preferences{folder};
};

// Traps when a loaded list breaks what indexing by id relies on. An id outside a list makes at()
// throw std::out_of_range, which nothing here catches, so that ends the run as well.
void CheckIndexable(const GameDatas& datas, const Game::GameAssets& assets) {
  // Position and id must agree, as the checks below use an id as an index.
  for (std::size_t i = 0; i < datas.characters().size(); ++i)
    if (static_cast<std::size_t>(datas.characters()[i].m_id) != i) __builtin_trap();
  for (const auto& owned : datas.unlockedCharacters())
    if (!datas.characters().at(static_cast<std::size_t>(owned.m_id)).unlocked) __builtin_trap();
  for (const auto& owned : datas.unlockedWeapons())
    if (!datas.weapons().at(static_cast<std::size_t>(owned.m_id)).unlocked) __builtin_trap();
  for (const auto& owned : datas.unlockedPowerUps()) {
    const auto id = static_cast<std::size_t>(owned.m_id);
    // Signed, so that it compares directly with m_level. With 3 levels the accepted values are 0
    // to 2, and the owned entry must hold the same level as the full list.
    const auto levels = static_cast<std::int32_t>(assets.powerUps.at(id).levels.size());
    if (owned.m_level < 0 || owned.m_level >= levels || datas.powerUps().at(id).m_level != owned.m_level)
      __builtin_trap();
  }
  if (datas.upgrades().size() != assets.upgrades.size()) __builtin_trap();
  for (const auto& upgrade : datas.upgrades())
    if (upgrade.m_level < 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  using namespace Engine::Nrbf;
  const std::span<const std::uint8_t> bytes(data, size);
  // Inspects the same bytes the reader gets, so its answer can be held against each outcome below:
  // no JSON when the reader or the mapping refuses, JSON when both accept.
  const Game::SaveInspector::Result shown = Game::SaveInspector::Inspect(bytes);
  const ReadResult read = Reader::TryRead(bytes);
  if (!read.ok()) {
    if (read.error.empty() || shown.json) __builtin_trap();
    return 0;
  }
  Game::CloudDatasGraph::Loaded loaded;
  // Only the serialization Error counts as a refusal; any other exception escapes and stops the
  // fuzzer.
  try {
    loaded = Game::CloudDatasGraph::FromDocument(*read.document);
  } catch (const Error&) {
    if (shown.json) __builtin_trap();  // the inspector shows only what the game would load
    return 0;
  }
  if (!shown.json) __builtin_trap();

  // The comparison is between two of our own writes, not with the input, which may encode the same
  // record differently. This second read is outside the try, so a failure to read our own output
  // is not excused.
  const std::string written = Game::CloudDatasFile::Serialize(loaded.datas);
  const std::span<const std::uint8_t> again(reinterpret_cast<const std::uint8_t*>(written.data()),
                                            written.size());
  if (Game::CloudDatasFile::Serialize(Game::CloudDatasGraph::FromDocument(Reader::Read(again)).datas) !=
      written)
    __builtin_trap();

  // The move empties loaded.datas, so it has to come after the round trip above.
  GivenSave save(std::move(loaded.datas));
  GameDatas datas({&world.preferences, &save, nullptr, nullptr, &world.config, &world.assets, "English"});
  datas.LoadDatas();
  CheckIndexable(datas, world.assets);
  datas.setSoftCurrency(datas.softCurrency());
  datas.SaveDatas();
  // written starts empty and only GivenSave::Save fills it, so an empty string means SaveDatas did
  // not get a record as far as the save file.
  if (save.written.empty()) __builtin_trap();
  return 0;
}
