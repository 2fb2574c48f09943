#pragma once
// Engine::ScriptedInput: a timeline of input read from a JSON file (--script FILE), replayed by frame
// number so that a run with the same seed and script repeats exactly.
//
//   {"events": [ {"frame": 10, "axis": "Horizontal", "value": 1},      axis held at a value (null: let go)
//                {"frame": 12, "key": "Space", "down": true},          key or button down / up
//                {"frame": 20, "touch": 0, "phase": "Began", "position": [100, 200]},
//                {"frame": 21, "mouse": [640, 360]},
//                {"frame": 22, "controller": 0, "connected": "Pad"},   controller attached (null: removed)
//                {"frame": 23, "controller": 0, "button": "JoystickA", "down": true},
//                {"frame": 24, "controller": 0, "stick": "LeftX", "value": 0.5},
//                {"frame": 25, "screen": [1280, 720]},                 the window's size in points
//                {"frame": 26, "focus": false},                        the window lost (true: got) focus
//                {"frame": 27, "paused": true},                        hidden (true) or back in sight
//                {"frame": 30, "quit": true} ],                          ends the run (exit code 0)
//    "seed": 7, "scene": "Normal",                                       optional: the recorded session's
//    "frameMicros": [16683, 16650, ...]}                                 optional: each frame's length
// A recording (--record, InputRecorder) is such a file: replayed, it repeats the session. A windowed
// session's frames follow the real clock, so their lengths are recorded (in whole microseconds, which
// the loop rounds to) and a replay steps by them instead of by even frames.
// Frames are numbered as Time::frameCount() (the first frame is 1). Events of a frame are applied in
// file order at the start of that frame, through the same state a
// person's devices feed. The file is outside data: its size, count and values are bounded and checked.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class InputRecorder;
class InputState;

class ScriptedInput {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr std::size_t kMaxEvents = 200000;
  static constexpr std::size_t kMaxFrameLengths = 2'000'000;  // over nine hours at 60 frames a second
  static constexpr std::int64_t kMaxFrameMicros = 1'000'000;

  // Throws LoadError naming the file and the event on bad data.
  static ScriptedInput Load(const std::filesystem::path& file);
  static ScriptedInput Parse(const nlohmann::json& document, const std::string& file);

  enum class Kind : std::uint8_t {
    Axis,
    Key,
    Touch,
    Mouse,
    Controller,
    ControllerButton,
    ControllerStick,
    Screen,  // position: the size in points
    Focus,   // down: focused
    Pause,   // down: out of sight
    Quit
  };
  // One event; devices and scripts both feed the state through these, so a recording sees what they did.
  struct Entry {
    std::int64_t frame = 0;
    Kind kind = Kind::Key;
    std::string axis{};
    std::optional<float> value{};
    KeyCode key = KeyCode::None;
    bool down = false;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f, 0.0f};
    int controller = 0;
    std::optional<std::string> connected{};  // a controller's name; nullopt: removed
    ControllerAxis stick = ControllerAxis::None;
  };

  // Screen, Focus and Pause entries are the application's too (its window), handed over when replayed.
  using ApplicationEvents = std::function<void(const Entry&)>;
  // Applies the events of `frame` (each also to `recorder` when there is one) and hands the loop the
  // frame's recorded length; answers true when the script asks the run to end.
  bool Apply(std::int64_t frame, InputState& state, InputRecorder* recorder = nullptr,
             const ApplicationEvents& application = {});
  static void ApplyEntry(const Entry& entry, InputState& state);
  [[nodiscard]] static bool IsApplicationEvent(Kind kind) {
    return kind == Kind::Focus || kind == Kind::Pause;
  }
  // The entry as a file event, which ParseEntry reads back to the same entry.
  static nlohmann::json ToJson(const Entry& entry);
  [[nodiscard]] std::size_t eventCount() const { return events_.size(); }
  // The recorded session's seed and start scene, from the file's header.
  [[nodiscard]] const std::optional<std::uint64_t>& seed() const { return seed_; }
  [[nodiscard]] const std::string& scene() const { return scene_; }
  [[nodiscard]] const std::vector<std::int32_t>& frameMicros() const { return frameMicros_; }

 private:
  static Entry ParseEntry(const nlohmann::json& entry, const std::string& where);

  std::optional<std::uint64_t> seed_;
  std::string scene_;
  std::vector<Entry> events_;              // sorted by frame, file order within a frame
  std::vector<std::int32_t> frameMicros_;  // [i]: frame i + 1's length; empty for even frames
  std::size_t next_ = 0;
};

}  // namespace Engine
