#include "engine/input/InputAxis.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadError.h"

namespace Engine {

namespace {

constexpr std::pair<const char*, ControllerAxis> kControllerAxisNames[] = {
    {"LeftX", ControllerAxis::LeftX},
    {"LeftY", ControllerAxis::LeftY},
    {"RightX", ControllerAxis::RightX},
    {"RightY", ControllerAxis::RightY},
    {"TriggerLeft", ControllerAxis::TriggerLeft},
    {"TriggerRight", ControllerAxis::TriggerRight}};

}  // namespace

ControllerAxis ControllerAxisFromName(std::string_view name) {
  for (const auto& [text, axis] : kControllerAxisNames)
    if (name == text) return axis;
  // Unknown names give None; ParseList turns that into an error.
  return ControllerAxis::None;
}

const char* ControllerAxisName(ControllerAxis axis) {
  for (const auto& [text, named] : kControllerAxisNames)
    if (named == axis) return text;
  return nullptr;
}

namespace {

constexpr std::size_t kMaxAxes = 1024;

class EntryReader {
 public:
  // Only a reference to the entry is kept, so the JSON document must outlive the reader.
  EntryReader(const nlohmann::json& entry, std::string where) : entry_(entry), where_(std::move(where)) {}

  KeyCode Key(const char* field) const {
    const auto found = entry_.find(field);
    // A missing field means unbound, whereas a misspelt key name is an error.
    if (found == entry_.end()) return KeyCode::None;
    if (!found->is_string()) Fail(field, "expected a key name");
    if (auto key = KeyCodeFromName(found->get<std::string>())) return *key;
    Fail(field, "unknown key \"" + found->get<std::string>() + "\"");
  }
  float Number(const char* field, float fallback) const {
    const auto found = entry_.find(field);
    if (found == entry_.end()) return fallback;
    // The range is tested as a double, before narrowing to float. Both ends are allowed: 0 and
    // 1000 pass, -0.1 fails.
    if (!found->is_number() || found->get<double>() < 0.0 || found->get<double>() > 1000.0)
      Fail(field, "expected a number from 0 to 1000");
    return found->get<float>();
  }
  bool Flag(const char* field, bool fallback) const {
    const auto found = entry_.find(field);
    if (found == entry_.end()) return fallback;
    if (!found->is_boolean()) Fail(field, "expected true or false");
    return found->get<bool>();
  }
  std::string Text(const char* field) const {
    const auto found = entry_.find(field);
    if (found == entry_.end()) return {};
    if (!found->is_string()) Fail(field, "expected a name");
    return found->get<std::string>();
  }
  // Being [[noreturn]], it lets Key end without a return value. A message reads like: axes.json:
  // axis 2, "gravity": expected a number from 0 to 1000.
  [[noreturn]] void Fail(const char* field, const std::string& what) const {
    throw LoadError(where_ + ", \"" + field + "\": " + what);
  }

 private:
  const nlohmann::json& entry_;
  std::string where_;
};

}  // namespace

std::vector<InputAxis> InputAxis::ParseList(const nlohmann::json& document, const std::string& file) {
  const auto axes = document.is_object() ? document.find("axes") : document.end();
  if (!document.is_object() || axes == document.end() || !axes->is_array())
    throw LoadError(file + ": expected {\"axes\": [...]}");
  // Checked before any entry is read, so an oversized list is refused early; exactly 1024 axes
  // still pass.
  if (axes->size() > kMaxAxes) throw LoadError(file + ": too many axes");
  std::vector<InputAxis> list;
  for (std::size_t i = 0; i < axes->size(); ++i) {
    const nlohmann::json& entry = (*axes)[i];
    const std::string where = file + ": axis " + std::to_string(i);
    if (!entry.is_object()) throw LoadError(where + ": expected an object");
    const EntryReader read(entry, where);
    InputAxis axis;
    axis.name = read.Text("name");
    if (axis.name.empty()) read.Fail("name", "an axis needs a name");
    axis.negative = read.Key("negative");
    axis.positive = read.Key("positive");
    axis.altNegative = read.Key("altNegative");
    axis.altPositive = read.Key("altPositive");
    // A missing or empty name leaves controllerAxis at its default.
    if (const std::string stick = read.Text("controllerAxis"); !stick.empty()) {
      axis.controllerAxis = ControllerAxisFromName(stick);
      if (axis.controllerAxis == ControllerAxis::None)
        read.Fail("controllerAxis", "unknown axis \"" + stick + "\"");
    }
    // The fallback is the value a fresh InputAxis already holds, so the defaults live in that type
    // alone.
    axis.gravity = read.Number("gravity", axis.gravity);
    axis.sensitivity = read.Number("sensitivity", axis.sensitivity);
    axis.deadZone = read.Number("deadZone", axis.deadZone);
    axis.snap = read.Flag("snap", axis.snap);
    axis.invert = read.Flag("invert", axis.invert);
    list.push_back(std::move(axis));
  }
  return list;
}

nlohmann::json InputAxis::ToDocument(const std::vector<InputAxis>& axes) {
  const InputAxis defaults;
  nlohmann::json list = nlohmann::json::array();
  for (const InputAxis& axis : axes) {
    nlohmann::json entry = {{"name", axis.name}};
    const auto key = [&entry](const char* field, KeyCode value) {
      if (value != KeyCode::None) entry[field] = std::string(KeyCodeName(value));
    };
    key("negative", axis.negative);
    key("positive", axis.positive);
    key("altNegative", axis.altNegative);
    key("altPositive", axis.altPositive);
    if (axis.controllerAxis != ControllerAxis::None)
      entry["controllerAxis"] = ControllerAxisName(axis.controllerAxis);
    // Exact comparison is enough here: a field left out on reading still holds the very same
    // default.
    if (axis.gravity != defaults.gravity) entry["gravity"] = axis.gravity;
    if (axis.sensitivity != defaults.sensitivity) entry["sensitivity"] = axis.sensitivity;
    if (axis.deadZone != defaults.deadZone) entry["deadZone"] = axis.deadZone;
    if (axis.snap != defaults.snap) entry["snap"] = axis.snap;
    if (axis.invert != defaults.invert) entry["invert"] = axis.invert;
    list.push_back(std::move(entry));
  }
  // The inner braces form a name and value pair, which the JSON library turns into an object with
  // the single member "axes".
  return {{"axes", std::move(list)}};
}

}  // namespace Engine
