#pragma once
// Game::SaveInspector: a save file shown as it is stored, before the load rebuilds anything, for players
// and support tools that inspect or back up progress (`quillmoor save dump PATH`).
//
// The JSON has one key per member, named as the save classes name it (an auto-property's backing field
// under the property's name, e.g. "unlocked"); enum values by name, or their number when the value has
// no name; a list as an array of its first `_size` elements; a null as null. A file is shown only when
// the game itself would load it: the reader's or the mapping's error otherwise.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serialization/nrbf/Document.h"

namespace Game {

class SaveInspector {
 public:
  struct Result {
    std::optional<nlohmann::ordered_json> json;
    std::string error;  // empty on success
  };

  // Never throws.
  [[nodiscard]] static Result Inspect(std::span<const std::uint8_t> bytes);
  // Throws Engine::Nrbf::Error when the document is not a save graph.
  [[nodiscard]] static nlohmann::ordered_json ToJson(const Engine::Nrbf::Document& document);
  // The `save dump` command: the JSON on `out` and 0, or "PATH: error" on `err` and 2.
  [[nodiscard]] static int Dump(const std::string& path, std::ostream& out, std::ostream& err);
};

}  // namespace Game
