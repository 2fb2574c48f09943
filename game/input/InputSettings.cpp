/*
 * Reads the stick preferences and merges the player's bindings file into the authored axes. Rebind
 * does the merge on plain data; ReboundAxes feeds it the file and logs failures. ApplyBindingsFile
 * passes the result to the input state at start, while LoadBindings and SaveBindings serve editing
 * through KeyBindings.
 */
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
  // Stored values are clamped on reading, so an edited preference of 3 gives a size of 2.
  settings.stickSize = std::clamp(preferences.GetFloat(kStickSizeKey, 1.0f), 0.5f, 2.0f);
  settings.stickOpacity = std::clamp(preferences.GetFloat(kStickOpacityKey, 1.0f), 0.1f, 1.0f);
  // Only a stored 1 means left-handed; any other number reads as right-handed.
  settings.leftHanded = preferences.GetInt(kLeftHandedKey, 0) == 1;
  return settings;
}

std::optional<std::vector<Engine::InputAxis>> InputSettings::Rebind(
    const std::vector<Engine::InputAxis>& authored, std::string_view fileText, std::string* error) {
  std::vector<Engine::InputAxis> replacements;
  try {
    const nlohmann::json document = nlohmann::json::parse(fileText);
    // Broken JSON and a bad entry both arrive as exceptions, so either one ends here before any
    // axis is merged.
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
    // Only the first authored entry of a replaced name is exchanged, for all of the file's entries
    // of that name; later ones are dropped. Authored Horizontal, Fire, Horizontal with one
    // Horizontal in the file gives the file's Horizontal, then Fire.
    if (!placed.insert(axis.name).second) continue;
    for (const auto& replacement : replacements)
      if (replacement.name == axis.name) result.push_back(replacement);
  }
  // Names the authored list lacks go to the end, in file order, so they shift none of the entries
  // before them.
  for (const auto& replacement : replacements)
    if (!placed.contains(replacement.name)) result.push_back(replacement);
  return result;
}

namespace {
// The authored axes with the bindings file's, or nullopt (after one error line) without a usable file.
std::optional<std::vector<Engine::InputAxis>> ReboundAxes(const std::vector<Engine::InputAxis>& authored) {
  const Engine::DataFolder& folder = Engine::DataFolder::Persistent();
  // Having no file is the normal case and is not logged.
  if (!folder.Exists(InputSettings::kBindingsFile)) return std::nullopt;
  std::string error;
  const std::optional<std::string> text =
      folder.Read(InputSettings::kBindingsFile, &error, InputSettings::kMaxBindingsBytes);
  if (!text) {
    spdlog::error("InputSettings - {}", error);
    return std::nullopt;
  }
  auto rebound = InputSettings::Rebind(authored, *text, &error);
  if (!rebound) spdlog::error("InputSettings - {}", error);
  return rebound;
}
}  // namespace

std::vector<Engine::InputAxis> InputSettings::AuthoredAxes() {
  const std::filesystem::path axesFile = Engine::AssetDatabase::Get().Resolve("input/axes.json");
  std::ifstream stream(axesFile);
  std::stringstream authoredText;
  authoredText << stream.rdbuf();
  try {
    // An unreadable file leaves the text empty, which the parser rejects, so a missing file and a
    // malformed one take the same path to the handler.
    return Engine::InputAxis::ParseList(nlohmann::json::parse(authoredText.str()), axesFile.string());
  } catch (const std::exception& failure) {
    spdlog::error("InputSettings - {}", failure.what());
    return {};
  }
}

void InputSettings::ApplyBindingsFile() {
  // Checked before the authored axes are parsed, so a player without a bindings file costs no
  // parsing and the input state keeps the axes it has.
  if (!Engine::DataFolder::Persistent().Exists(kBindingsFile)) return;
  const std::vector<Engine::InputAxis> authored = AuthoredAxes();
  // Merging into an empty list would leave the input state with nothing but the file's axes.
  if (authored.empty()) return;
  auto rebound = ReboundAxes(authored);
  if (!rebound) return;
  Engine::InputState::Get().SetAxes(std::move(*rebound));
  spdlog::info("InputSettings: key bindings read from {}", kBindingsFile);
}

KeyBindings InputSettings::LoadBindings() {
  std::vector<Engine::InputAxis> authored = AuthoredAxes();
  // Without a usable file both lists are equal, so the bindings count as default. The fallback
  // copies the authored list, which must happen before it is moved below.
  std::vector<Engine::InputAxis> current = ReboundAxes(authored).value_or(authored);
  return {std::move(authored), std::move(current)};
}

bool InputSettings::SaveBindings(const KeyBindings& bindings) {
  // An empty list means that no axes could be loaded; handing it over would wipe the controls in
  // use.
  if (!bindings.axes().empty()) Engine::InputState::Get().SetAxes(bindings.axes());
  const Engine::DataFolder& folder = Engine::DataFolder::Persistent();
  const std::vector<Engine::InputAxis> changed = bindings.changedAxes();
  std::string error;
  const bool written =
      changed.empty()
          ? (!folder.Exists(kBindingsFile) || folder.Delete(kBindingsFile, &error))
          : folder.ReplaceAtomically(kBindingsFile, Engine::InputAxis::ToDocument(changed).dump(1), &error);
  if (!written) spdlog::error("InputSettings - {}: {}", kBindingsFile, error);
  return written;
}

}  // namespace Game::Input
