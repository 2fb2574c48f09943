#pragma once
// Engine::SortingLayers: the project's named sorting layers, drawn in the order they are listed
// (first at the back). Read from assets/project.json, key "sortingLayers" (a list of names); the layer
// "Default" always exists (appended when the file does not list it). A part of the engine context, loaded at
// start-up and read-only afterwards.
//
// Within a layer, renderers draw by sorting order (SpriteRenderer::kLowestOrder .. kHighestOrder), then
// for equal orders the one higher on screen first (so lower ones are in front), then in submission order.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
 public:
  // Throws LoadError naming the file on a bad entry; a file without the key keeps only "Default".
  static void Load(const std::filesystem::path& projectFile);
  static void Set(std::vector<std::string> names);
  [[nodiscard]] static const std::vector<std::string>& names();
  // The drawing rank of a layer name; -1 for an unknown name.
  [[nodiscard]] static int IndexOf(std::string_view name);

 private:
  static std::vector<std::string>& Names();
};

}  // namespace Engine
