#pragma once
// Game::RecordAsset<T>: an authored data record (configuration, catalogue) kept by the asset database.
// The record is immutable once loaded; the game copies it to get the live, mutable state, so a reload of
// the start scene starts from the authored values again. Loaders are registered at static
// initialisation by the record's own source file.
#include <memory>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneLoader.h"

namespace Game {

template <typename T>
class RecordAsset : public Engine::Asset {
 public:
  explicit RecordAsset(T value) : value_(std::move(value)) {}
  [[nodiscard]] const T& value() const { return value_; }

  // Registers the loader that reads T::FromDocument from a JSON file.
  static bool RegisterLoader() {
    return Engine::AssetDatabase::RegisterStandardLoader<RecordAsset<T>>(
        [](const std::filesystem::path& file) {
          const std::string name = file.string();
          return std::make_shared<RecordAsset<T>>(
              T::FromDocument(Engine::SceneLoader::ReadDocument(name), name));
        });
  }

 private:
  T value_;
};

}  // namespace Game
