/*
 * Reads a JSON table that gives, per map object class, an optional template path and the component
 * field that belongs to each listed property, and checks maps against it. Load parses the file and
 * passes the document to Read, which throws LoadError at the first bad entry. Find then serves
 * lookups, and MissingProperties uses it to list problems instead of throwing.
 */
#include "engine/tiled/TiledPlacements.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/LoadError.h"

namespace Engine {

namespace {
std::string Text(const nlohmann::json& entry, const char* key, const std::string& where) {
  // The order matters: the key must exist before operator[] is used on a const object, and hold a
  // string before get reads one.
  if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty())
    throw LoadError(where + ": \"" + key + "\" must be a non-empty string");
  return entry[key].get<std::string>();
}
}  // namespace

TiledPlacements TiledPlacements::Read(const nlohmann::json& document, const std::string& fileName) {
  if (!document.is_object()) throw LoadError(fileName + ": expected an object of map object classes");
  TiledPlacements placements;
  for (const auto& [objectClass, entry] : document.items()) {
    // This key is skipped whatever it holds, so an object class of that name cannot have a
    // placement.
    if (objectClass == "about") continue;
    const std::string where = fileName + ": \"" + objectClass + "\"";
    if (!entry.is_object()) throw LoadError(where + ": expected an object");
    TiledPlacement placement;
    if (entry.contains("template")) placement.templatePath = Text(entry, "template", where);
    const nlohmann::json properties = entry.value("properties", nlohmann::json::object());
    if (!properties.is_object()) throw LoadError(where + ": \"properties\" must be an object");
    for (const auto& [name, target] : properties.items()) {
      const std::string at = where + ", property \"" + name + "\"";
      if (!target.is_object()) throw LoadError(at + ": expected an object");
      // Asked for as JSON rather than bool, so a wrong type reaches the check below and gives a
      // LoadError with its place instead of the library's own exception. Missing means false.
      const nlohmann::json required = target.value("required", nlohmann::json(false));
      if (!required.is_boolean()) throw LoadError(at + ": \"required\" must be true or false");
      placement.properties.push_back(
          {name, Text(target, "component", at), Text(target, "field", at), required.get<bool>()});
    }
    placements.placements_.emplace(objectClass, std::move(placement));
  }
  return placements;
}

TiledPlacements TiledPlacements::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  const std::string name = file.filename().string();
  if (!stream) throw LoadError(name + ": cannot be opened");
  nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
  if (document.is_discarded()) throw LoadError(name + ": not valid JSON");
  return Read(document, name);
}

const TiledPlacement* TiledPlacements::Find(std::string_view objectClass) const {
  const auto found = placements_.find(objectClass);
  return found == placements_.end() ? nullptr : &found->second;
}

std::vector<std::string> TiledPlacements::MissingProperties(const TiledMap& map) const {
  std::vector<std::string> problems;
  for (const TiledLayer& layer : map.layers)
    for (const TiledObject& object : layer.objects) {
      const TiledPlacement* placement = Find(object.type);
      if (!placement) continue;
      // Presence alone is tested, not type or value. Objects whose class has no placement were
      // skipped above, so they are never reported.
      for (const TiledPlacement::Property& property : placement->properties)
        if (property.required && !object.properties.Find(property.name))
          problems.push_back(map.fileName + ": object " + std::to_string(object.id) + " \"" + object.name +
                             "\" (" + object.type + ") lacks its \"" + property.name + "\" property");
    }
  return problems;
}

}  // namespace Engine
