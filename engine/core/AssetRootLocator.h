#pragma once
// Engine::AssetRootLocator: which folder holds the game's assets, so that a build started from its build
// tree and a game installed anywhere both find theirs.
//
// The places are tried in this order, and the first that holds "project.json" wins:
//   1. the folder given on the command line (--assets-dir); when one is given, it is the only place tried;
//   2. beside the executable: where an installed game keeps them (<executable's folder>/../share/quillmoor,
//      or whatever the install layout makes of it), then the build tree's assets folder as seen from the
//      folder the build writes the executable to;
//   3. the install prefix's assets folder (the game installed there, started through a link elsewhere).
// The program names the places (Places); quillmoor compiles its build's install layout into app/main.cpp.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class AssetRootLocator {
 public:
  enum class Source : std::uint8_t { CommandLine, Installed, BuildTree, InstallPrefix };

  struct Places {
    std::filesystem::path commandLine;        // empty: not given
    std::filesystem::path executableFolder;   // empty: unknown (the relative places are skipped)
    std::filesystem::path installedRelative;  // from the executable's folder, e.g. ../share/quillmoor
    std::filesystem::path buildTreeRelative;  // from the executable's folder, e.g. ../assets
    std::filesystem::path installPrefix;      // absolute, e.g. /usr/local/share/quillmoor
  };

  struct Found {
    std::filesystem::path root;
    Source source;
  };

  // The folder of the running executable, or empty when the system does not say.
  [[nodiscard]] static std::filesystem::path RunningExecutableFolder();
  // The first place that holds assets, or nullopt; *tried lists every place looked at, in order.
  [[nodiscard]] static std::optional<Found> Locate(const Places& places,
                                                   std::vector<std::filesystem::path>* tried = nullptr);
  // "the command line", "beside the executable", ... for the log line that says which was used.
  [[nodiscard]] static std::string_view Describe(Source source);
};

}  // namespace Engine
