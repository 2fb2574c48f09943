#pragma once
// Engine::InputRecorder: the input timeline of a session (--record FILE), written at its end as an
// input script (ScriptedInput) with the session's seed and start scene in the header, so --script FILE
// replays the same match. It holds every event the devices and the script fed, by frame, and the length
// of every frame the real clock measured (a windowed session).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"

namespace Engine {

class InputRecorder {
 public:
  InputRecorder(std::filesystem::path file, std::uint64_t seed, std::string scene);

  void Add(std::int64_t frame, ScriptedInput::Entry entry);
  // A frame whose length came from the real clock (or a replay); frames are added in order.
  void AddFrameLength(std::int64_t frame, std::int64_t micros);
  // Writes the file, ending it with a quit at `lastFrame` so the replay stops where the session did.
  // Answers false (after a log line) when the file cannot be written.
  bool Save(std::int64_t lastFrame) const;
  [[nodiscard]] std::size_t eventCount() const { return events_.size(); }

 private:
  std::filesystem::path file_;
  std::uint64_t seed_;
  std::string scene_;
  std::vector<ScriptedInput::Entry> events_;
  std::vector<std::int64_t> frameMicros_;  // [i]: frame i + 1's length
  bool full_ = false;
};

}  // namespace Engine
