#pragma once
// Engine::TagsAndLayers and LayerMask: the project's declared tags and its 32 named layers.
//
// Loaded once at start-up from assets/project.json ("tags", "layers"); "Untagged" and the layer
// "Default" (0) always exist. Scene data must use declared names: an unknown tag or layer is a load
// error naming it. Other systems (physics) read the same file for what they need (collision matrix).
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct LayerMask {
  std::uint32_t value = 0;
  [[nodiscard]] constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value & (1u << static_cast<unsigned>(layer))) != 0;
  }
  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Of(int layer) { return {1u << static_cast<unsigned>(layer)}; }
  bool operator==(const LayerMask&) const = default;
};

class TagsAndLayers {
 public:
  static constexpr int kLayerCount = 32;

  // Reads the project file; throws LoadError naming the file and the entry on bad data.
  static void Load(const std::filesystem::path& projectFile);
  static void SetDefaults();

  [[nodiscard]] static bool IsTag(std::string_view tag);
  [[nodiscard]] static const std::vector<std::string>& tags();
  // -1 for an unknown name.
  [[nodiscard]] static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer.
  [[nodiscard]] static const std::string& LayerToName(int layer);
  // Mask of the named layers; an unknown name throws LoadError naming it.
  [[nodiscard]] static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
