#pragma once
// Engine::AnalyticsSink: records named usage events as JSON lines in a file of the data folder:
//   {"time":"2024-05-01T12:00:00Z","name":"Game:GameStart:Character:3"}
//   {"time":"2024-05-01T12:04:10Z","name":"Game:Normal:End:Score","value":1250.0}
//
// Events are buffered in memory and appended on Flush() (scene changes, exit, and the destructor), or
// when the buffer reaches its bound, so a burst never grows memory without limit. The file is bounded too:
// a batch that would take it past maxFileBytes first renames it to "<name>.1" (replacing the one before),
// so a long run keeps at most about twice that on disk. Recording never fails towards the game: a write
// error is logged and the batch dropped. A disabled sink records nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/UtcClock.h"

namespace Engine {

class AnalyticsSink {
 public:
  static constexpr std::string_view kDefaultFileName = "analytics.jsonl";
  static constexpr std::size_t kMaxBuffered = 256;
  static constexpr std::uintmax_t kDefaultMaxFileBytes = std::uintmax_t{1} << 20;

  AnalyticsSink(const DataFolder& folder, const UtcClock& clock,
                std::string fileName = std::string(kDefaultFileName),
                std::uintmax_t maxFileBytes = kDefaultMaxFileBytes);
  AnalyticsSink(const AnalyticsSink&) = delete;
  AnalyticsSink& operator=(const AnalyticsSink&) = delete;
  ~AnalyticsSink();

  void Record(std::string_view name);
  void Record(std::string_view name, float value);
  // Appends the buffered lines; false when they could not be written (they are dropped either way).
  bool Flush();

  // Disabling drops what is buffered: the player said no.
  void setEnabled(bool enabled);
  [[nodiscard]] bool enabled() const { return enabled_; }
  [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

 private:
  void Push(std::string line);
  void RotateBefore(std::size_t batchBytes);

  const DataFolder& folder_;
  const UtcClock& clock_;
  std::string fileName_;
  std::uintmax_t maxFileBytes_;
  std::vector<std::string> pending_;
  bool enabled_ = true;
};

}  // namespace Engine
