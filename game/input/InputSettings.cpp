#include "game/input/InputSettings.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/AssetDatabase.h"
#include "engine/core/LoadError.h"
#include "engine/input/InputState.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameManager.h"

namespace Game::Input {

InputSettings InputSettings::Current() {
  InputSettings settings;
  if (!GameManager::isInitialized()) return settings;
  const Engine::Preferences& preferences = GameManager::preferences();
  settings.stickSize = std::clamp(preferences.GetFloat(kStickSizeKey, 1.0f), 0.5f, 2.0f);
  settings.stickOpacity = std::clamp(preferences.GetFloat(kStickOpacityKey, 1.0f), 0.1f, 1.0f);
  settings.leftHanded = preferences.GetInt(kLeftHandedKey, 0) == 1;
  return settings;
}

std::optional<std::vector<Engine::InputAxis>> InputSettings::Rebind(
    const std::vector<Engine::InputAxis>& authored, std::string_view fileText, std::string* error) {
  std::vector<Engine::InputAxis> replacements;
  try {
    const nlohmann::json document = nlohmann::json::parse(fileText);
    replacements = Engine::InputAxis::ParseList(document, std::string(kBindingsFile));
  } catch (const std::exception& failure) {
    if (error) *error = std::string(kBindingsFile) + ": " + failure.what();
    return std::nullopt;
  }
  std::set<std::string> replaced;
  for (const auto& axis : replacements) replaced.insert(axis.name);
  std::vector<Engine::InputAxis> result;
  std::set<std::string> placed;
  for (const auto& axis : authored) {
    if (!replaced.contains(axis.name)) {
      result.push_back(axis);
      continue;
    }
    if (!placed.insert(axis.name).second) continue;
    for (const auto& replacement : replacements)
      if (replacement.name == axis.name) result.push_back(replacement);
  }
  for (const auto& replacement : replacements)
    if (!placed.contains(replacement.name)) result.push_back(replacement);
  return result;
}

void InputSettings::ApplyBindingsFile() {
  const Engine::DataFolder& folder = Engine::DataFolder::Persistent();
  if (!folder.Exists(kBindingsFile)) return;
  std::string error;
  const std::optional<std::string> text = folder.Read(kBindingsFile, &error, kMaxBindingsBytes);
  if (!text) {
    spdlog::error("InputSettings - {}", error);
    return;
  }
  const std::filesystem::path axesFile = Engine::AssetDatabase::Get().Resolve("input/axes.json");
  std::ifstream stream(axesFile);
  std::stringstream authoredText;
  authoredText << stream.rdbuf();
  std::vector<Engine::InputAxis> authored;
  try {
    authored = Engine::InputAxis::ParseList(nlohmann::json::parse(authoredText.str()), axesFile.string());
  } catch (const std::exception& failure) {
    spdlog::error("InputSettings - {}", failure.what());
    return;
  }
  auto rebound = Rebind(authored, *text, &error);
  if (!rebound) {
    spdlog::error("InputSettings - {}", error);
    return;
  }
  Engine::InputState::Get().SetAxes(std::move(*rebound));
  spdlog::info("InputSettings: key bindings read from {}", kBindingsFile);
}

}  // namespace Game::Input
