/*
 * Turns a save file into readable JSON. Dump reads the file under a size limit and passes the
 * bytes to Inspect, which decodes them and calls ToJson. That first runs the game's own mapping as
 * a check, then walks the graph from the root with Convert, which hands arrays and lists to
 * ConvertAll and other objects to ConvertClass, both calling back into it for each child. Failures
 * come back as text, which Dump prints with exit code 2.
 */
#include "game/core/SaveInspector.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/GenericList.h"
#include "engine/serialization/nrbf/JsonDump.h"
#include "engine/serialization/nrbf/Reader.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/CloudDatasGraph.h"

namespace Game {

namespace {

using Engine::Nrbf::ClassObject;
using Engine::Nrbf::Document;
using Engine::Nrbf::Value;
using Json = nlohmann::ordered_json;

// The save graph is four levels deep; anything deeper is not a save the mapping accepted.
constexpr int kMaxDepth = 16;

// "<unlocked>k__BackingField" -> "unlocked": the name the save classes know the member by.
std::string PropertyName(std::string_view member) {
  constexpr std::string_view kSuffix = ">k__BackingField";
  // The size test demands at least one character between the brackets. For
  // "<unlocked>k__BackingField", 25 characters less the 16 of the suffix and the leading bracket
  // leaves the 8 of "unlocked".
  if (member.size() > kSuffix.size() + 1 && member.front() == '<' && member.ends_with(kSuffix)) {
    return std::string(member.substr(1, member.size() - kSuffix.size() - 1));
  }
  return std::string(member);
}

// Lists are recognised by class name so that they print as plain arrays rather than as objects
// showing the list's internal fields.
bool IsList(const ClassObject& object) {
  return object.isSystemClass() && object.className.starts_with("System.Collections.Generic.List`1[[");
}

Json Convert(const Document& document, const Value& value, int depth);

Json ConvertAll(const Document& document, const std::vector<Value>& values, int depth) {
  Json array = Json::array();
  for (const Value& element : values) {
    array.push_back(Convert(document, element, depth + 1));
  }
  return array;
}

Json ConvertClass(const Document& document, const ClassObject& object, int depth) {
  if (object.isEnum()) {
    // An enum is stored as an object whose first member holds the number, so it is unwrapped here
    // instead of printed as an object.
    const auto number = object.members.front().value.as<std::int32_t>();
    const std::string name = CloudDatasGraph::EnumName(object.className, number);
    return name.empty() ? Json(number) : Json(name);
  }
  // The JSON type is an ordered one, so the keys keep the order of the stored members.
  Json fields = Json::object();
  for (const auto& member : object.members) {
    fields[PropertyName(member.name)] = Convert(document, member.value, depth + 1);
  }
  return fields;
}

Json Convert(const Document& document, const Value& value, int depth) {
  // The root is depth 0, so depth 16 still converts and 17 throws. This also ends the recursion if
  // objects refer back to each other.
  if (depth > kMaxDepth) throw Engine::Nrbf::Error("the save graph nests deeper than a save can");
  if (!value.isNode()) return Engine::Nrbf::JsonDump::ToJson(document, value);
  // Arrays are sorted out before the node is read as a class object.
  if (document.isArray(value.node())) return ConvertAll(document, document.array(value).elements, depth);
  const ClassObject& object = document.classObject(value);
  if (IsList(object))
    return ConvertAll(document, Engine::Nrbf::GenericList::Elements(document, value), depth);
  return ConvertClass(document, object, depth);
}

std::optional<std::vector<std::uint8_t>> ReadBounded(const std::string& path, std::string& error) {
  // Opening a FIFO or a device would block or read forever: only a regular file can be a save.
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  // A missing path passes this test and is reported below as a file that cannot be opened.
  if (!code && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = "not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  char buffer[4096];
  // The last short read fails but still delivers bytes, which gcount catches. A 5000-byte file
  // gives 4096, then 904, then 0, which ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    // Checked after each block, so an oversized file is dropped at most one buffer past the limit
    // instead of being read whole.
    if (bytes.size() > CloudDatasFile::kMaxFileBytes) {
      error = "larger than a save file can be (" + std::to_string(CloudDatasFile::kMaxFileBytes) + " bytes)";
      return std::nullopt;
    }
  }
  // Reaching the end also makes the stream fail; only bad() tells a real read error from that.
  if (in.bad()) {
    error = "read error";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

Json SaveInspector::ToJson(const Document& document) {
  (void)CloudDatasGraph::FromDocument(document);  // refuses what the game would refuse
  return Convert(document, Value(document.root), 0);
}

SaveInspector::Result SaveInspector::Inspect(std::span<const std::uint8_t> bytes) {
  Engine::Nrbf::ReadResult read = Engine::Nrbf::Reader::TryRead(bytes);
  if (!read.ok()) return {std::nullopt, read.error};
  // ToJson reports refusals by throwing; they become the result's error text here.
  try {
    return {ToJson(*read.document), {}};
  } catch (const std::exception& error) {
    return {std::nullopt, error.what()};
  }
}

int SaveInspector::Dump(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto bytes = ReadBounded(path, error);
  if (!bytes) {
    err << path << ": " << error << "\n";
    return 2;
  }
  const Result result = Inspect(*bytes);
  if (!result.json) {
    err << path << ": " << result.error << "\n";
    return 2;
  }
  out << result.json->dump(2) << "\n";
  return 0;
}

}  // namespace Game
