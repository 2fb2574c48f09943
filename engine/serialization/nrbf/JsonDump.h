// JsonDump: a document as JSON for inspection, names as stored. A class object becomes
// {"$class": name, "$library": library (absent for system classes), member: value, ...} in member
// order; an enum value object becomes its number; a single-dimension array a JSON array, any other
// {"$lengths": [...], "$lowerBounds": [...], "$elements": [...]}. Char, Decimal become strings,
// TimeSpan and DateTime their raw tick numbers. An object shared by several holders is printed at
// each of them; an object reached again inside itself prints as {"$ref": node index}. Bytes that
// are not UTF-8 print as U+FFFD, so the JSON always dumps. Output is
// bounded by JsonDumpLimits (nodes printed, nesting depth): beyond it ToJson throws Error, so a
// hostile file that reads fine still cannot make the dump explode.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/serialization/nrbf/Document.h"

namespace Engine::Nrbf {

struct JsonDumpLimits {
  std::size_t maxNodes = 1U << 20;
  std::size_t maxDepth = 256;
};

class JsonDump {
 public:
  [[nodiscard]] static nlohmann::ordered_json ToJson(const Document& document,
                                                     const JsonDumpLimits& limits = {});
  [[nodiscard]] static nlohmann::ordered_json ToJson(const Document& document, const Value& value,
                                                     const JsonDumpLimits& limits = {});
};

}  // namespace Engine::Nrbf
