#pragma once
// Engine::TiledPlacements: how the point objects of a Tiled map become scene objects, read from a JSON
// file beside the maps:
//   {"Chest": {"template": "templates/props/Chest.json",
//              "properties": {"destinationNode": {"component": "Chest", "field": "m_destinationNode",
//                                                 "required": true}}}}
// An object whose class is listed becomes a copy of the template; each listed property of the object sets
// the named field of the named component type on the copy's root (an object property sets a reference to
// the object the map builds for the named map object). A property the map object does not have leaves the
// template's value; a required one missing is a map fault (MissingProperties), which the map checker
// reports. Unlisted properties are ignored. A class listed without a template is only checked (its objects
// stay empty objects). A malformed file throws LoadError naming it and the entry.
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tiled/TiledMap.h"

namespace Engine {

struct TiledPlacement {
  struct Property {
    std::string name;       // the Tiled property
    std::string component;  // a registered component type
    std::string field;      // its scene-data field
    bool required = false;
  };
  std::string templatePath;  // empty: the class is checked, not placed
  std::vector<Property> properties;
};

class TiledPlacements {
 public:
  [[nodiscard]] static TiledPlacements Read(const nlohmann::json& document, const std::string& fileName);
  [[nodiscard]] static TiledPlacements Load(const std::filesystem::path& file);

  // The placement of a map object class; none for classes that are not placed.
  [[nodiscard]] const TiledPlacement* Find(std::string_view objectClass) const;
  // One line per placed object of the map that lacks a required property, naming the map and the object.
  [[nodiscard]] std::vector<std::string> MissingProperties(const TiledMap& map) const;

 private:
  std::map<std::string, TiledPlacement, std::less<>> placements_;
};

}  // namespace Engine
