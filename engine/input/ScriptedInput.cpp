#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/LoadError.h"
#include "engine/input/InputState.h"

namespace Engine {

namespace {

constexpr std::int64_t kMaxFrame = 1'000'000'000;
constexpr float kMaxCoordinate = 100000.0f;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError(where + ": " + what);
}

float FiniteNumber(const nlohmann::json& value, float limit, const std::string& where, const char* field) {
  if (!value.is_number() || !std::isfinite(value.get<double>()) || std::abs(value.get<double>()) > limit)
    Fail(where, std::string("\"") + field + "\" must be a number within ±" +
                    std::to_string(static_cast<int>(limit)));
  return value.get<float>();
}

glm::vec2 Position(const nlohmann::json& value, const std::string& where, const char* field) {
  if (!value.is_array() || value.size() != 2) Fail(where, std::string("\"") + field + "\" must be [x, y]");
  return {FiniteNumber(value[0], kMaxCoordinate, where, field),
          FiniteNumber(value[1], kMaxCoordinate, where, field)};
}

TouchPhase PhaseFromName(const nlohmann::json& value, const std::string& where) {
  static constexpr std::pair<const char*, TouchPhase> kPhases[] = {{"Began", TouchPhase::Began},
                                                                   {"Moved", TouchPhase::Moved},
                                                                   {"Stationary", TouchPhase::Stationary},
                                                                   {"Ended", TouchPhase::Ended},
                                                                   {"Canceled", TouchPhase::Canceled}};
  if (value.is_string())
    for (const auto& [name, phase] : kPhases)
      if (value.get<std::string>() == name) return phase;
  Fail(where, "\"phase\" must be Began, Moved, Stationary, Ended or Canceled");
}

}  // namespace

ScriptedInput ScriptedInput::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw LoadError(name + ": cannot read the input script");
  if (size > kMaxFileBytes) throw LoadError(name + ": the input script is larger than 4 MiB");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) throw LoadError(name + ": not valid JSON");
  return Parse(document, name);
}

ScriptedInput ScriptedInput::Parse(const nlohmann::json& document, const std::string& file) {
  const auto events = document.is_object() ? document.find("events") : document.end();
  if (!document.is_object() || events == document.end() || !events->is_array())
    throw LoadError(file + ": expected {\"events\": [...]}");
  if (events->size() > kMaxEvents) throw LoadError(file + ": too many events");
  ScriptedInput script;
  script.events_.reserve(events->size());
  for (std::size_t i = 0; i < events->size(); ++i)
    script.events_.push_back(ParseEntry((*events)[i], file + ": event " + std::to_string(i)));
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  return script;
}

ScriptedInput::Entry ScriptedInput::ParseEntry(const nlohmann::json& entry, const std::string& where) {
  if (!entry.is_object()) Fail(where, "expected an object");
  const auto frame = entry.find("frame");
  if (frame == entry.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0 ||
      frame->get<std::int64_t>() > kMaxFrame)
    Fail(where, "\"frame\" must be a whole number from 0");
  Entry result;
  result.frame = frame->get<std::int64_t>();
  if (const auto axis = entry.find("axis"); axis != entry.end()) {
    if (!axis->is_string() || axis->get<std::string>().empty()) Fail(where, "\"axis\" must be an axis name");
    result.kind = Kind::Axis;
    result.axis = axis->get<std::string>();
    const auto value = entry.find("value");
    if (value == entry.end()) Fail(where, "an axis event needs a \"value\" (null to let go)");
    if (!value->is_null()) result.value = FiniteNumber(*value, 1.0f, where, "value");
    return result;
  }
  if (const auto key = entry.find("key"); key != entry.end()) {
    const auto code = key->is_string() ? KeyCodeFromName(key->get<std::string>()) : std::nullopt;
    if (!code) Fail(where, "unknown key " + key->dump());
    const auto down = entry.find("down");
    if (down == entry.end() || !down->is_boolean()) Fail(where, "a key event needs \"down\": true or false");
    result.kind = Kind::Key;
    result.key = *code;
    result.down = down->get<bool>();
    return result;
  }
  if (const auto touch = entry.find("touch"); touch != entry.end()) {
    if (!touch->is_number_integer() || touch->get<long long>() < 0 || touch->get<long long>() > 31)
      Fail(where, "\"touch\" must be a finger number from 0 to 31");
    result.kind = Kind::Touch;
    result.finger = touch->get<int>();
    result.phase = PhaseFromName(entry.value("phase", nlohmann::json()), where);
    result.position = Position(entry.value("position", nlohmann::json()), where, "position");
    return result;
  }
  if (const auto mouse = entry.find("mouse"); mouse != entry.end()) {
    result.kind = Kind::Mouse;
    result.position = Position(*mouse, where, "mouse");
    return result;
  }
  if (entry.value("quit", false)) {
    result.kind = Kind::Quit;
    return result;
  }
  Fail(where, "expected one of \"axis\", \"key\", \"touch\", \"mouse\" or \"quit\"");
}

bool ScriptedInput::Apply(std::int64_t frame, InputState& state) {
  bool quit = false;
  // Skips frames already past (a script starting later than its first events).
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Entry& entry = events_[next_++];
    switch (entry.kind) {
      case Kind::Axis:
        state.SetScriptedAxis(entry.axis, entry.value);
        break;
      case Kind::Key:
        state.SetKey(entry.key, entry.down);
        break;
      case Kind::Touch:
        state.SetTouch(entry.finger, entry.phase, entry.position);
        break;
      case Kind::Mouse:
        state.SetMousePosition(entry.position);
        break;
      case Kind::Quit:
        quit = true;
        break;
    }
  }
  return quit;
}

}  // namespace Engine
