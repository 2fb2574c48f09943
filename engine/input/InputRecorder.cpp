#include "engine/input/InputRecorder.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace Engine {

InputRecorder::InputRecorder(std::filesystem::path file, std::uint64_t seed, std::string scene)
    : file_(std::move(file)), seed_(seed), scene_(std::move(scene)) {}

void InputRecorder::Add(std::int64_t frame, ScriptedInput::Entry entry) {
  // A replay cannot hold more than a script may: the rest of a very long session is dropped, once said.
  // One place stays for the closing quit.
  if (events_.size() + 1 >= ScriptedInput::kMaxEvents) {
    if (!full_) spdlog::warn("Input: {}: the recording is full; later input is not recorded", file_.string());
    full_ = true;
    return;
  }
  entry.frame = frame;
  events_.push_back(std::move(entry));
}

void InputRecorder::AddFrameLength(std::int64_t frame, std::int64_t micros) {
  if (frame < 1 || static_cast<std::size_t>(frame) > ScriptedInput::kMaxFrameLengths) return;
  // A gap (no session mixes even and clocked frames) would step by an even frame's length.
  frameMicros_.resize(std::max(frameMicros_.size(), static_cast<std::size_t>(frame)), 16667);
  frameMicros_[static_cast<std::size_t>(frame - 1)] =
      std::clamp<std::int64_t>(micros, 1, ScriptedInput::kMaxFrameMicros);
}

bool InputRecorder::Save(std::int64_t lastFrame) const {
  nlohmann::json events = nlohmann::json::array();
  for (const ScriptedInput::Entry& entry : events_) events.push_back(ScriptedInput::ToJson(entry));
  ScriptedInput::Entry end;
  end.frame = lastFrame;
  end.kind = ScriptedInput::Kind::Quit;
  events.push_back(ScriptedInput::ToJson(end));
  nlohmann::json document = {{"seed", seed_}, {"events", std::move(events)}};
  if (!scene_.empty()) document["scene"] = scene_;
  if (!frameMicros_.empty()) document["frameMicros"] = frameMicros_;
  std::ofstream out(file_, std::ios::binary | std::ios::trunc);
  out << document.dump() << '\n';
  out.close();
  if (!out) {
    spdlog::error("Input: cannot write the recording {}", file_.string());
    return false;
  }
  spdlog::info("Input: recorded {} events to {}", events_.size(), file_.string());
  return true;
}

}  // namespace Engine
