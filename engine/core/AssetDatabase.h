#pragma once
// Engine::AssetDatabase: loads assets by their path below the assets folder and keeps them.
//
// Each asset type registers a loader once: plain data types at static initialisation (RegisterStandardLoader:
// every asset database of the process starts with them), types whose loader needs a running module at that
// module's start-up (RegisterLoader, on the current engine context's database). Load<T>(path) answers
// the cached asset, loading it on first use; a missing file or a loader failure throws LoadError naming
// the path. Paths are relative, use '/', and may not leave the assets folder ("..", absolute paths and
// backslashes are rejected), since they come from data files. A file the assets folder lacks is looked for
// in the build tree's folder of generated assets (pictures the build draws from other assets, such as the
// arena previews); an installed or packaged game has them in its assets folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;
  [[nodiscard]] const std::string& assetPath() const { return assetPath_; }

 private:
  friend class AssetDatabase;
  std::string assetPath_;
};

class AssetDatabase {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;

  static AssetDatabase& Get();

  // The assets folder of the build tree, where the root starts.
  [[nodiscard]] static std::filesystem::path DefaultRoot();
  // Where the build writes the generated assets.
  [[nodiscard]] static std::filesystem::path GeneratedRoot();
  void setRoot(std::filesystem::path root);
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  // The file of an asset path; throws LoadError for a path that would leave the assets folder.
  [[nodiscard]] std::filesystem::path Resolve(std::string_view assetPath) const;
  [[nodiscard]] bool Exists(std::string_view assetPath) const;

  template <typename T>
  void RegisterLoader(std::function<std::shared_ptr<T>(const std::filesystem::path& file)> loader) {
    loaders_[std::type_index(typeid(T))] = Erase(std::move(loader));
  }
  // Needs no engine context: safe from a static initialiser. Returns true, for `const bool registered = ...`.
  template <typename T>
  static bool RegisterStandardLoader(
      std::function<std::shared_ptr<T>(const std::filesystem::path& file)> loader) {
    StandardLoaders()[std::type_index(typeid(T))] = Erase(std::move(loader));
    return true;
  }

  template <typename T>
  [[nodiscard]] std::shared_ptr<const T> Load(std::string_view assetPath) {
    return std::static_pointer_cast<const T>(LoadErased(std::type_index(typeid(T)), assetPath));
  }
  // Keeps an asset made in code under a path, as if it had been loaded.
  template <typename T>
  void Add(std::string_view assetPath, std::shared_ptr<T> asset) {
    asset->assetPath_ = std::string(assetPath);
    cache_[{std::type_index(typeid(T)), std::string(assetPath)}] = std::move(asset);
  }

  void ClearCache();
  // Changes whenever this database's assets may differ from before (a new database, a cleared cache, a
  // new root): what holds decoded assets compares it to know when to decode again.
  [[nodiscard]] std::uint64_t stamp() const { return stamp_; }

 private:
  friend class EngineContext;
  AssetDatabase();
  template <typename T>
  static Loader Erase(std::function<std::shared_ptr<T>(const std::filesystem::path& file)> loader) {
    return [loader = std::move(loader)](const std::filesystem::path& file) {
      return std::static_pointer_cast<Asset>(loader(file));
    };
  }
  static std::map<std::type_index, Loader>& StandardLoaders();
  std::shared_ptr<const Asset> LoadErased(std::type_index type, std::string_view assetPath);

  static std::uint64_t NextStamp();

  std::filesystem::path root_;
  std::map<std::type_index, Loader> loaders_;
  std::uint64_t stamp_ = NextStamp();
  // Ordered by kind then path; found by a string_view key too, so a lookup of a loaded asset (every
  // frame, for animated sprites) makes no copy of the path.
  struct CacheOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      if (a.first != b.first) return a.first < b.first;
      return std::string_view(a.second) < std::string_view(b.second);
    }
  };
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>, CacheOrder> cache_;
};

// A reference to an asset from scene data: its path and the loaded asset (null when none is set).
template <typename T>
struct AssetRef {
  std::string path;
  std::shared_ptr<const T> asset;
  [[nodiscard]] const T* get() const { return asset.get(); }
  const T* operator->() const { return asset.get(); }
  const T& operator*() const { return *asset; }
  explicit operator bool() const { return static_cast<bool>(asset); }
};

}  // namespace Engine
