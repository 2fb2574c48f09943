#pragma once
// Shared fixtures for the application-core tests: the authored configuration and catalogue, a
// temporary data folder, and an in-memory save file that counts its writes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TagsAndLayers.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDatas.h"

namespace GameCoreTest {

inline Game::GameAssets AuthoredAssets() {
  const auto file = Engine::AssetDatabase::Get().Resolve("catalogue/GameAssets.json").string();
  return Game::GameAssets::FromDocument(Engine::SceneLoader::ReadDocument(file), file);
}

inline Game::GameConfig AuthoredConfig() {
  // The query layer sets are written by layer name.
  Engine::TagsAndLayers::Load(Engine::AssetDatabase::Get().Resolve("project.json"));
  const auto file = Engine::AssetDatabase::Get().Resolve("config/GameConfig.json").string();
  return Game::GameConfig::FromDocument(Engine::SceneLoader::ReadDocument(file), file);
}

class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("quillmoor-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The save file kept in memory: what a test puts in `stored` is what the next load reads.
class MemorySaveFile final : public Game::GameDatas::SaveFile {
 public:
  std::optional<Game::GameDatas::CloudDatas> stored;
  int saves = 0;
  int resets = 0;
  [[nodiscard]] std::optional<Game::GameDatas::CloudDatas> Load(
      std::string_view /*committedStamp*/) override {
    return stored;
  }
  std::optional<std::string> Save(const Game::GameDatas::CloudDatas& datas,
                                  std::string_view /*committedStamp*/) override {
    stored = datas;
    ++saves;
    return std::to_string(saves);
  }
  void Reset() override {
    stored.reset();
    ++resets;
  }
};

}  // namespace GameCoreTest
