/*
 * Reads a JSON timeline of input events and replays it into InputState frame by frame. Load checks
 * the file's size and syntax, then Parse validates the header fields, turns each event into an
 * Entry and sorts the entries by frame. Apply is called with rising frame numbers: it walks a
 * cursor over the sorted entries, feeds the due ones to the state, the application callback and
 * the recorder, and puts a recorded frame length into the shared Time state. ToJson is the reverse
 * of ParseEntry, so the two must agree on field names.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/LoadError.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"

namespace Engine {

namespace {

constexpr std::int64_t kMaxFrame = 1'000'000'000;
constexpr float kMaxCoordinate = 100000.0f;
constexpr long long kMaxId = 0x7fffffff;  // device finger and controller ids, folded to an int

// Being noreturn lets the value-returning parsers below end in a call to it without a return
// statement.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError(where + ": " + what);
}

// The type is tested first because get on a non-number would throw the JSON library's own
// exception. Range is checked as a double, before narrowing to float, and NaN needs the finite
// test since it compares false against the limit. The limit itself is accepted: with limit 1, both
// 1 and -1 pass.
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

constexpr std::pair<const char*, TouchPhase> kPhaseNames[] = {{"Began", TouchPhase::Began},
                                                              {"Moved", TouchPhase::Moved},
                                                              {"Stationary", TouchPhase::Stationary},
                                                              {"Ended", TouchPhase::Ended},
                                                              {"Canceled", TouchPhase::Canceled}};

// The match is exact and case-sensitive. A missing phase reaches this as null and fails with the
// same message as an unknown name.
TouchPhase PhaseFromName(const nlohmann::json& value, const std::string& where) {
  if (value.is_string())
    for (const auto& [name, phase] : kPhaseNames)
      if (value.get<std::string>() == name) return phase;
  Fail(where, "\"phase\" must be Began, Moved, Stationary, Ended or Canceled");
}

KeyCode KeyFromName(const nlohmann::json& value, const std::string& where) {
  // A value that is not a string takes the same path as an unknown name, so both are reported with
  // the offending JSON in the message.
  const auto code = value.is_string() ? KeyCodeFromName(value.get<std::string>()) : std::nullopt;
  if (!code) Fail(where, "unknown key " + value.dump());
  return *code;
}

// The flag has no default: an event that leaves out "down" is rejected rather than taken as a
// press or a release.
bool Down(const nlohmann::json& entry, const std::string& where) {
  const auto down = entry.find("down");
  if (down == entry.end() || !down->is_boolean()) Fail(where, "a key event needs \"down\": true or false");
  return down->get<bool>();
}

}  // namespace

ScriptedInput ScriptedInput::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  // The error_code overload reports a missing or unreadable file without throwing, so the caller
  // gets a LoadError instead of a filesystem exception. The size is checked before the contents
  // are read into memory.
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw LoadError(name + ": cannot read the input script");
  if (size > kMaxFileBytes) throw LoadError(name + ": the input script is larger than 4 MiB");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad syntax gives a discarded value, which the next check turns
  // into a LoadError.
  const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) throw LoadError(name + ": not valid JSON");
  return Parse(document, name);
}

ScriptedInput ScriptedInput::Parse(const nlohmann::json& document, const std::string& file) {
  // find is called only on an object. For other documents end() stands in, and the next line
  // rejects them by its first test.
  const auto events = document.is_object() ? document.find("events") : document.end();
  if (!document.is_object() || events == document.end() || !events->is_array())
    throw LoadError(file + ": expected {\"events\": [...]}");
  ScriptedInput script;
  if (const auto seed = document.find("seed"); seed != document.end()) {
    // The JSON parser stores non-negative whole numbers as unsigned, so 7 passes while -1 and 7.0
    // fail.
    if (!seed->is_number_unsigned()) throw LoadError(file + ": \"seed\" must be a whole number from 0");
    script.seed_ = seed->get<std::uint64_t>();
  }
  if (const auto scene = document.find("scene"); scene != document.end()) {
    if (!scene->is_string()) throw LoadError(file + ": \"scene\" must be a scene name");
    script.scene_ = scene->get<std::string>();
  }
  if (const auto lengths = document.find("frameMicros"); lengths != document.end()) {
    if (!lengths->is_array() || lengths->size() > kMaxFrameLengths)
      throw LoadError(file + ": \"frameMicros\" must be a list of at most " +
                      std::to_string(kMaxFrameLengths) + " frame lengths");
    script.frameMicros_.reserve(lengths->size());
    for (const nlohmann::json& length : *lengths) {
      // The upper bound also makes the narrowing to int32 below lossless. An integer too large for
      // int64 wraps to a negative number and fails the lower bound.
      if (!length.is_number_integer() || length.get<std::int64_t>() < 1 ||
          length.get<std::int64_t>() > kMaxFrameMicros)
        throw LoadError(file + ": a frame length must be a whole number of microseconds from 1 to " +
                        std::to_string(kMaxFrameMicros));
      script.frameMicros_.push_back(length.get<std::int32_t>());
    }
  }
  // The count is checked before reserve, so an oversized list is refused before storage is set
  // aside for it.
  if (events->size() > kMaxEvents) throw LoadError(file + ": too many events");
  script.events_.reserve(events->size());
  // The number in an error message is the event's place in the file, counted from 0, because
  // parsing happens before the sort.
  for (std::size_t i = 0; i < events->size(); ++i)
    script.events_.push_back(ParseEntry((*events)[i], file + ": event " + std::to_string(i)));
  // Apply stops at the first entry whose frame is still ahead, so the list must be in frame order.
  // The sort must be stable to keep file order within a frame: a key down and key up both at frame
  // 12 would otherwise be able to swap. Frames 12, 10, 12 become 10, then the first 12, then the
  // second.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  return script;
}

// The kind follows from which field is present, tested in a fixed order, and the first match wins.
// An event with both "axis" and "key" becomes an axis event, and its "key" is ignored.
ScriptedInput::Entry ScriptedInput::ParseEntry(const nlohmann::json& entry, const std::string& where) {
  if (!entry.is_object()) Fail(where, "expected an object");
  const auto frame = entry.find("frame");
  // A whole number past the int64 range wraps on conversion: 18446744073709551615 reads as -1 and
  // is refused here.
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
    // A null leaves the optional empty, which later hands the axis back to the devices. That
    // differs from 0, which holds the axis at rest.
    if (!value->is_null()) result.value = FiniteNumber(*value, 1.0f, where, "value");
    return result;
  }
  if (const auto controller = entry.find("controller"); controller != entry.end()) {
    if (!controller->is_number_integer() || controller->get<long long>() < 0 ||
        controller->get<long long>() > kMaxId)
      Fail(where, "\"controller\" must be a controller number from 0");
    result.controller = controller->get<int>();
    // Within a controller event "connected" is tested before "button", and "button" before
    // "stick". A null name leaves the optional empty, which ApplyEntry takes as removal.
    if (const auto connected = entry.find("connected"); connected != entry.end()) {
      if (!connected->is_null() && !connected->is_string())
        Fail(where, "\"connected\" must be the controller's name (null: removed)");
      result.kind = Kind::Controller;
      if (connected->is_string()) result.connected = connected->get<std::string>();
      return result;
    }
    if (const auto button = entry.find("button"); button != entry.end()) {
      result.kind = Kind::ControllerButton;
      result.key = KeyFromName(*button, where);
      result.down = Down(entry, where);
      return result;
    }
    const auto stick = entry.find("stick");
    if (stick != entry.end() && stick->is_string())
      result.stick = ControllerAxisFromName(stick->get<std::string>());
    // A missing or non-string "stick" leaves the default None, so it fails here together with a
    // name that maps to None.
    if (result.stick == ControllerAxis::None)
      Fail(where, "a controller event needs \"connected\", \"button\" or a \"stick\" name");
    result.kind = Kind::ControllerStick;
    // A missing value is passed on as null and fails the number check. Unlike an axis, a stick has
    // no "let go" and returns to rest with 0.
    result.value = FiniteNumber(entry.value("value", nlohmann::json()), 1.0f, where, "value");
    return result;
  }
  if (const auto key = entry.find("key"); key != entry.end()) {
    result.kind = Kind::Key;
    result.key = KeyFromName(*key, where);
    result.down = Down(entry, where);
    return result;
  }
  if (const auto touch = entry.find("touch"); touch != entry.end()) {
    if (!touch->is_number_integer() || touch->get<long long>() < 0 || touch->get<long long>() > kMaxId)
      Fail(where, "\"touch\" must be a finger number from 0");
    result.kind = Kind::Touch;
    result.finger = touch->get<int>();
    // The null defaults send missing fields through the ordinary checks, so they give the usual
    // LoadError naming the event.
    result.phase = PhaseFromName(entry.value("phase", nlohmann::json()), where);
    result.position = Position(entry.value("position", nlohmann::json()), where, "position");
    return result;
  }
  if (const auto mouse = entry.find("mouse"); mouse != entry.end()) {
    result.kind = Kind::Mouse;
    result.position = Position(*mouse, where, "mouse");
    return result;
  }
  if (const auto screen = entry.find("screen"); screen != entry.end()) {
    result.kind = Kind::Screen;
    result.position = Position(*screen, where, "screen");
    if (result.position.x < 1.0f || result.position.y < 1.0f)
      Fail(where, "\"screen\" must be a size of at least 1 x 1");
    return result;
  }
  // Both flags are stored in down: for focus it means focused, for paused it means out of sight.
  for (const auto& [field, kind] : {std::pair{"focus", Kind::Focus}, std::pair{"paused", Kind::Pause}}) {
    const auto flag = entry.find(field);
    if (flag == entry.end()) continue;
    if (!flag->is_boolean()) Fail(where, std::string("\"") + field + "\" must be true or false");
    result.kind = kind;
    result.down = flag->get<bool>();
    return result;
  }
  // Only true counts as a quit event. An event whose only other field is "quit": false falls
  // through to the failure below.
  if (entry.value("quit", false)) {
    result.kind = Kind::Quit;
    return result;
  }
  Fail(where,
       "expected one of \"axis\", \"key\", \"touch\", \"mouse\", \"controller\", \"screen\", \"focus\", "
       "\"paused\" or \"quit\"");
}

nlohmann::json ScriptedInput::ToJson(const Entry& entry) {
  nlohmann::json event = {{"frame", entry.frame}};
  const auto position = [&entry] { return nlohmann::json::array({entry.position.x, entry.position.y}); };
  switch (entry.kind) {
    case Kind::Axis:
      event["axis"] = entry.axis;
      // An empty value must be written as an explicit null, because ParseEntry rejects an axis
      // event without "value".
      event["value"] = entry.value ? nlohmann::json(*entry.value) : nlohmann::json();
      break;
    case Kind::Key:
      event["key"] = KeyCodeName(entry.key);
      event["down"] = entry.down;
      break;
    case Kind::Touch:
      event["touch"] = entry.finger;
      // The name comes from the table PhaseFromName searches, so a phase added there is covered in
      // both directions.
      for (const auto& [name, phase] : kPhaseNames)
        if (phase == entry.phase) event["phase"] = name;
      event["position"] = position();
      break;
    case Kind::Mouse:
      event["mouse"] = position();
      break;
    case Kind::Controller:
      event["controller"] = entry.controller;
      event["connected"] = entry.connected ? nlohmann::json(*entry.connected) : nlohmann::json();
      break;
    case Kind::ControllerButton:
      event["controller"] = entry.controller;
      event["button"] = KeyCodeName(entry.key);
      event["down"] = entry.down;
      break;
    case Kind::ControllerStick:
      event["controller"] = entry.controller;
      event["stick"] = ControllerAxisName(entry.stick);
      // ParseEntry does not accept null for a stick, so an empty value is written as 0, the same
      // value ApplyEntry would use.
      event["value"] = entry.value.value_or(0.0f);
      break;
    case Kind::Screen:
      event["screen"] = position();
      break;
    case Kind::Focus:
      event["focus"] = entry.down;
      break;
    case Kind::Pause:
      event["paused"] = entry.down;
      break;
    case Kind::Quit:
      event["quit"] = true;
      break;
  }
  return event;
}

bool ScriptedInput::Apply(std::int64_t frame, InputState& state, InputRecorder* recorder,
                          const ApplicationEvents& application) {
  // Lengths are stored from index 0 while frames count from 1, so frame 1 reads entry 0. The lower
  // bound is tested before the cast because a frame of 0 would index before the start. Past the
  // end of the list the Time state is left untouched.
  if (frame >= 1 && static_cast<std::size_t>(frame) <= frameMicros_.size())
    Time::state().givenFrameMicros = frameMicros_[static_cast<std::size_t>(frame - 1)];
  bool quit = false;
  // Skips frames already past (a script starting later than its first events).
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    // The cursor moves before the entry is handled and never goes back, so an event is applied at
    // most once per script object.
    const Entry& entry = events_[next_++];
    // A quit only sets the answer and does not stop the loop: other events due by this frame are
    // still applied and recorded.
    if (entry.kind == Kind::Quit) {
      quit = true;  // the recording writes its own end
      continue;
    }
    ApplyEntry(entry, state);
    // An empty callback tests false, and calling it would throw, so the default argument simply
    // skips this step. The state has already taken the entry by then.
    if (IsApplicationEvent(entry.kind) && application) application(entry);
    // The recorder gets the current frame, not the entry's own. If replay starts at frame 10, an
    // event written for frame 3 is recorded at 10, when it took effect.
    if (recorder) recorder->Add(frame, entry);
  }
  return quit;
}

// It needs no script object, so an Entry from another source can reach the state by the same
// route.
void ScriptedInput::ApplyEntry(const Entry& entry, InputState& state) {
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
    case Kind::Controller:
      if (entry.connected)
        state.AddController(entry.controller, *entry.connected);
      else
        state.RemoveController(entry.controller);
      break;
    case Kind::ControllerButton:
      state.SetControllerButton(entry.controller, entry.key, entry.down);
      break;
    case Kind::ControllerStick:
      state.SetControllerAxis(entry.controller, entry.stick, entry.value.value_or(0.0f));
      break;
    case Kind::Screen:
      state.SetScreenSize(entry.position);
      break;
    // These kinds change nothing in InputState. Apply passes focus and pause to the callback and
    // turns quit into its return value.
    case Kind::Focus:
    case Kind::Pause:
    case Kind::Quit:
      break;
  }
}

}  // namespace Engine
