/*
 * Keeps the project's layer names as one list in the engine context and ranks a name by its
 * position there. Loading checks every entry before handing the list to the setter, so a rejected
 * file leaves the earlier list untouched.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/EngineContext.h"
#include "engine/core/LoadError.h"

namespace Engine {

namespace {
// The list starts with one name, so "Default" has rank 0 even before anything is loaded.
struct Names {
  std::vector<std::string> list{"Default"};
};
const EngineContext::Registration<Names> registration{EngineContext::Part::SortingLayers};
}  // namespace

std::vector<std::string>& SortingLayers::Names() {
  // The word struct is needed: inside this class, plain Names means the member function.
  return EngineContext::Get<struct Names>(EngineContext::Part::SortingLayers).list;
}

void SortingLayers::Set(std::vector<std::string> names) {
  // Appending puts "Default" in front of the listed layers: "Back", "Props" gives it rank 2.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.emplace_back("Default");
  Names() = std::move(names);
}

void SortingLayers::Load(const std::filesystem::path& projectFile) {
  std::ifstream stream(projectFile);
  // With exceptions off, malformed text gives a discarded value, which the object check then
  // rejects.
  const nlohmann::json project = nlohmann::json::parse(stream, nullptr, false);
  const std::string file = projectFile.string();
  if (!project.is_object()) throw LoadError(file + ": not a JSON object");
  if (!project.contains("sortingLayers")) {
    Set({});
    return;
  }
  const auto& list = project["sortingLayers"];
  if (!list.is_array() || list.size() > 64)
    throw LoadError(file + ": \"sortingLayers\" must be a list of names");
  std::vector<std::string> names;
  for (const auto& entry : list) {
    if (!entry.is_string() || entry.get<std::string>().empty())
      throw LoadError(file + ": \"sortingLayers\" entries must be names");
    // A repeated name could never be reached, since IndexOf stops at the first match.
    if (std::find(names.begin(), names.end(), entry.get<std::string>()) != names.end())
      throw LoadError(file + ": sorting layer \"" + entry.get<std::string>() + "\" listed twice");
    names.push_back(entry.get<std::string>());
  }
  Set(std::move(names));
}

const std::vector<std::string>& SortingLayers::names() {
  return Names();
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace Engine
