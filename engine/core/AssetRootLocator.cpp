/*
 * Turns the given places into an ordered list of candidate folders and answers the first that
 * contains the marker file. A command-line folder replaces the whole list, so a wrong one gives
 * nullopt instead of quietly falling back to another place.
 */
#include "engine/core/AssetRootLocator.h"

#include <system_error>

namespace Engine {

namespace {
constexpr std::string_view kMarker = "project.json";

bool HoldsAssets(const std::filesystem::path& folder) {
  // With an error_code, a folder that cannot be read counts as one without assets instead of
  // throwing.
  std::error_code failure;
  return std::filesystem::is_regular_file(folder / kMarker, failure);
}
}  // namespace

std::filesystem::path AssetRootLocator::RunningExecutableFolder() {
  std::error_code failure;
  // Where this link cannot be read, the empty answer makes Locate skip both places relative to the
  // executable.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", failure);
  return failure ? std::filesystem::path() : executable.parent_path();
}

std::optional<AssetRootLocator::Found> AssetRootLocator::Locate(const Places& places,
                                                                std::vector<std::filesystem::path>* tried) {
  std::vector<std::pair<std::filesystem::path, Source>> candidates;
  if (!places.commandLine.empty()) {
    candidates.emplace_back(places.commandLine, Source::CommandLine);
  } else {
    if (!places.executableFolder.empty()) {
      candidates.emplace_back(places.executableFolder / places.installedRelative, Source::Installed);
      candidates.emplace_back(places.executableFolder / places.buildTreeRelative, Source::BuildTree);
    }
    if (!places.installPrefix.empty()) candidates.emplace_back(places.installPrefix, Source::InstallPrefix);
  }
  for (auto& [folder, source] : candidates) {
    // Works on the text alone: /opt/game/bin/../share/quillmoor becomes /opt/game/share/quillmoor.
    const auto normal = folder.lexically_normal();
    if (tried) tried->push_back(normal);
    if (HoldsAssets(normal)) return Found{normal, source};
  }
  return std::nullopt;
}

std::string_view AssetRootLocator::Describe(Source source) {
  switch (source) {
    case Source::CommandLine:
      return "given with --assets-dir";
    case Source::Installed:
      return "installed beside the executable";
    case Source::BuildTree:
      return "the build tree's assets folder";
    case Source::InstallPrefix:
      return "the install prefix's assets folder";
  }
  return "";
}

}  // namespace Engine
