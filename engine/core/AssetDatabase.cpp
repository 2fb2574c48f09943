/*
 * Finds, loads and caches assets by type and path. A load asks the cache first, then looks up the
 * type's loader, and only then resolves the path to a file, so a cache hit never touches the disk.
 * Standard loaders sit in a process-wide table that a database copies when it is constructed, so
 * one added to the table later does not reach a database that already exists.
 */
#include "engine/core/AssetDatabase.h"

#include <algorithm>
#include <atomic>

#include "engine/core/EngineContext.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Template.h"

namespace Engine {

namespace {
const EngineContext::Registration<AssetDatabase> registration{EngineContext::Part::AssetDatabase};

[[maybe_unused]] const bool templatesRegistered =
    AssetDatabase::RegisterStandardLoader<Template>([](const std::filesystem::path& file) {
      return std::make_shared<Template>(SceneLoader::ReadDocument(file.string()));
    });
}  // namespace

AssetDatabase& AssetDatabase::Get() {
  return EngineContext::Get<AssetDatabase>(EngineContext::Part::AssetDatabase);
}

std::filesystem::path AssetDatabase::DefaultRoot() {
  return QUILLMOOR_ASSET_DIR;
}

std::filesystem::path AssetDatabase::GeneratedRoot() {
  return QUILLMOOR_GENERATED_ASSET_DIR;
}

std::map<std::type_index, AssetDatabase::Loader>& AssetDatabase::StandardLoaders() {
  // Built on first use, so static initialisers in other source files can register loaders whatever
  // order they run in.
  static std::map<std::type_index, Loader> loaders;
  return loaders;
}

AssetDatabase::AssetDatabase() : root_(DefaultRoot()), loaders_(StandardLoaders()) {}

void AssetDatabase::setRoot(std::filesystem::path root) {
  root_ = std::move(root);
  ClearCache();
}

void AssetDatabase::ClearCache() {
  cache_.clear();
  stamp_ = NextStamp();
}

std::uint64_t AssetDatabase::NextStamp() {
  // Shared by the whole process, so a new context's database cannot repeat a stamp remembered from
  // an earlier one.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

std::filesystem::path AssetDatabase::Resolve(std::string_view assetPath) const {
  const std::filesystem::path relative(assetPath);
  // Compared part by part: "a/../b" is refused although it would stay inside, while "a..b" passes.
  const bool escapes =
      assetPath.empty() || relative.is_absolute() || assetPath.find('\\') != std::string_view::npos ||
      std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
  if (escapes)
    throw LoadError("asset path \"" + std::string(assetPath) + "\" is not a path inside the assets folder");
  // When neither folder has the file, the path below root_ is returned, so callers still have to
  // test that it exists.
  std::filesystem::path file = root_ / relative;
  if (std::error_code error; !std::filesystem::exists(file, error))
    if (std::filesystem::path generated = GeneratedRoot() / relative;
        std::filesystem::exists(generated, error))
      return generated;
  return file;
}

bool AssetDatabase::Exists(std::string_view assetPath) const {
  try {
    return std::filesystem::is_regular_file(Resolve(assetPath));
  } catch (const LoadError&) {
    return false;
  }
}

std::shared_ptr<const Asset> AssetDatabase::LoadErased(std::type_index type, std::string_view assetPath) {
  if (auto cached = cache_.find(std::make_pair(type, assetPath)); cached != cache_.end())
    return cached->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end())
    throw LoadError("asset \"" + std::string(assetPath) + "\": no loader for this kind of asset");
  const std::filesystem::path file = Resolve(assetPath);
  if (!std::filesystem::is_regular_file(file))
    throw LoadError("asset \"" + std::string(assetPath) + "\" not found");
  // A loader that throws or returns null leaves the cache untouched, so the next Load tries again.
  std::shared_ptr<Asset> asset = loader->second(file);
  if (!asset) throw LoadError("asset \"" + std::string(assetPath) + "\" could not be loaded");
  asset->assetPath_ = std::string(assetPath);
  cache_[{type, std::string(assetPath)}] = asset;
  return asset;
}

}  // namespace Engine
