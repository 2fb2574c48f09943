/*
 * Keeps the project's tag list and layer names in one State held by the engine context, which
 * every function here reaches through Get(). Load builds a new State from the project file and
 * swaps it in at the end, while SetDefaults puts back the built-in one. Lookups are linear
 * searches over that State, and GetMask builds its bits from NameToLayer.
 */
#include "engine/core/TagsAndLayers.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/EngineContext.h"
#include "engine/core/LoadError.h"

namespace Engine {

namespace {
// Layer 0 starts as "Default" and the other slots start empty, which means unnamed.
struct State {
  std::vector<std::string> tags{"Untagged"};
  std::array<std::string, TagsAndLayers::kLayerCount> layers{"Default"};
};
const EngineContext::Registration<State> registration{EngineContext::Part::TagsAndLayers};

State& Get() {
  return EngineContext::Get<State>(EngineContext::Part::TagsAndLayers);
}
}  // namespace

void TagsAndLayers::SetDefaults() {
  Get() = State{};
}

void TagsAndLayers::Load(const std::filesystem::path& projectFile) {
  const std::string file = projectFile.string();
  std::ifstream in(projectFile);
  if (!in) throw LoadError(file + ": cannot open the project file");
  // With exceptions off, malformed JSON gives a discarded value, so syntax errors also end as a
  // LoadError naming the file.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw LoadError(file + ": not a JSON object");
  // Filled aside, so a throw below leaves the current tags and layers untouched.
  State state;
  if (auto tags = doc.find("tags"); tags != doc.end()) {
    if (!tags->is_array()) throw LoadError(file + ": \"tags\" must be an array of names");
    for (const auto& tag : *tags) {
      if (!tag.is_string() || tag.get<std::string>().empty())
        throw LoadError(file + ": a tag must be a non-empty name");
      const std::string name = tag.get<std::string>();
      // Repeated names are dropped, including an "Untagged" listed in the file, since the list
      // already starts with it.
      if (std::find(state.tags.begin(), state.tags.end(), name) == state.tags.end())
        state.tags.push_back(name);
    }
  }
  if (auto layers = doc.find("layers"); layers != doc.end()) {
    if (!layers->is_array() || layers->size() > kLayerCount)
      throw LoadError(file + ": \"layers\" must be an array of at most 32 names");
    for (std::size_t i = 0; i < layers->size(); ++i) {
      const auto& name = (*layers)[i];
      if (!name.is_string())
        throw LoadError(file + ": layer " + std::to_string(i) + " must be a name (\"\" for none)");
      state.layers[i] = name.get<std::string>();
    }
    // An empty first entry would otherwise erase the default layer's name.
    if (state.layers[0].empty()) state.layers[0] = "Default";
  }
  Get() = std::move(state);
}

bool TagsAndLayers::IsTag(std::string_view tag) {
  const auto& tags = Get().tags;
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

const std::vector<std::string>& TagsAndLayers::tags() {
  return Get().tags;
}

int TagsAndLayers::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  const auto& layers = Get().layers;
  for (int i = 0; i < kLayerCount; ++i)
    if (layers[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& TagsAndLayers::LayerToName(int layer) {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  if (layer < 0 || layer >= kLayerCount) return none;
  return Get().layers[static_cast<std::size_t>(layer)];
}

LayerMask TagsAndLayers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) throw LoadError("unknown layer \"" + std::string(name) + "\"");
    // Layers 0 and 3 give 1 | 8 = 9.
    mask.value |= 1u << static_cast<unsigned>(layer);
  }
  return mask;
}

}  // namespace Engine
