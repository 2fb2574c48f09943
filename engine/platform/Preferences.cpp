/*
 * Keeps typed settings in a sorted map and moves them to and from the file as a whole. Load passes
 * the file's text to Parse, which converts each value through ToValue; Save passes Serialize's
 * text to the folder's atomic replace. Setters and deletes touch memory alone, so a change reaches
 * the file only with a later Save. The unsaved_ flag records the outcome of the last Save, not
 * whether entries have been edited since.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/platform/JsonReader.h"

namespace Engine {

namespace {

// Depth 2 admits the top object and one container inside it, so {"a": []} parses and loses just
// the key a. A container nested further, as in {"a": [[]]}, fails the whole document. Load applies
// the same byte limit when reading.
constexpr JsonReader::Limits kLimits{.maxBytes = std::size_t{1} << 20, .maxDepth = 2};

std::optional<Preferences::Value> ToValue(const nlohmann::json& value) {
  if (value.is_string()) return Preferences::Value{value.get<std::string>()};
  if (value.is_number_integer()) {
    // Unsigned JSON numbers above the int64 range are number_unsigned, which is_number_integer covers.
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      // The parser stores integers without a minus sign as unsigned, so 3 takes this branch and
      // negative ones the signed branch below. 2147483647 is kept; 2147483648 is dropped rather
      // than wrapped to a negative number.
      if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
      return Preferences::Value{static_cast<std::int32_t>(number)};
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return Preferences::Value{static_cast<std::int32_t>(number)};
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // Checked before the narrowing cast, which is undefined for a double outside float's range;
    // 1e39 is dropped here. The negated comparison also turns away NaN, for which every ordering
    // test is false.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return Preferences::Value{static_cast<float>(number)};
  }
  return std::nullopt;
}

}  // namespace

// Holds a reference to the folder, which must outlive this object. Nothing is read until Load is
// called.
Preferences::Preferences(const DataFolder& folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {}

std::optional<Preferences::Entries> Preferences::Parse(std::string_view text, std::string* error,
                                                       std::vector<std::string>* droppedKeys) {
  auto document = JsonReader::Parse(text, kLimits, error);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    if (error) *error = "the top level is not an object";
    return std::nullopt;
  }
  Entries entries;
  for (const auto& [key, value] : document->items()) {
    auto converted = ToValue(value);
    if (!converted) {
      // Appends without clearing, so a caller that reuses the list must empty it first, as Load
      // does.
      if (droppedKeys) droppedKeys->push_back(key);
      continue;
    }
    entries.emplace(key, std::move(*converted));
  }
  return entries;
}

std::string Preferences::Serialize(const Entries& entries) {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : entries) {
    const std::string& key = entry.first;
    // Each alternative keeps its JSON kind: 1.0f is written as 1.0 and comes back as a float, not
    // an int. A float is widened to double, so 0.1f appears as 0.10000000149011612 in the file and
    // narrows back to the same float.
    std::visit([&document, &key](const auto& value) { document[key] = value; }, entry.second);
  }
  // Invalid UTF-8 in a string set by the game must not make saving impossible.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Preferences::Load() {
  entries_.clear();
  droppedKeys_.clear();
  unsaved_ = false;
  // A missing file is the normal first run: the store is empty and the load counts as a success.
  if (!folder_.Exists(fileName_)) return true;
  std::string error;
  const auto text = folder_.Read(fileName_, &error, kLimits.maxBytes);
  auto parsed = text ? Parse(*text, &error, &droppedKeys_) : std::nullopt;
  if (parsed) {
    entries_ = std::move(*parsed);
    if (!droppedKeys_.empty()) {
      std::string names;
      for (const std::string& key : droppedKeys_) names += (names.empty() ? "'" : ", '") + key + "'";
      spdlog::warn("Preferences: {}: {} not a string, a 32-bit integer or a float; using the defaults",
                   folder_.PathOf(fileName_).value_or(fileName_).string(), names);
    }
    return true;
  }
  droppedKeys_.clear();
  std::string moveError;
  // Moved away before returning, since the next Save would otherwise replace the user's damaged
  // file with whatever entries exist then.
  const bool kept = folder_.MoveAside(fileName_, ".corrupt", &moveError);
  spdlog::warn("Preferences: {} is malformed ({}); {}; using defaults",
               folder_.PathOf(fileName_).value_or(fileName_).string(), error,
               kept ? "kept aside as " + fileName_ + ".corrupt" : "could not keep it aside: " + moveError);
  return false;
}

bool Preferences::Save() const {
  std::string error;
  // The flag is mutable so that a const Save can record its result; a later successful Save clears
  // it.
  unsaved_ = !folder_.ReplaceAtomically(fileName_, Serialize(entries_), &error);
  if (!unsaved_) return true;
  spdlog::error("Preferences: settings not saved: {}", error);
  return false;
}

bool Preferences::HasKey(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  if (const auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

// Replaces the entry whatever kind it held, so storing a string over an int makes GetInt answer
// its fallback from then on.
void Preferences::SetString(std::string_view key, std::string value) {
  entries_.insert_or_assign(std::string(key), Value{std::move(value)});
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
  entries_.insert_or_assign(std::string(key), Value{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    spdlog::warn("Preferences: refused a non-finite value for '{}'", key);
    return;
  }
  entries_.insert_or_assign(std::string(key), Value{value});
}

// Answers null both for a missing key and for an entry of another kind, which gives the getters
// their single fallback test. Kinds are not converted: GetFloat on an int entry 3 answers the
// fallback, not 3.0. The pointer refers into entries_, so it must not be kept across a change to
// that entry.
template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto* value = Find<std::int32_t>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

}  // namespace Engine
