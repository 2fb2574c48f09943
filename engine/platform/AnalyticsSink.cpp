/*
 * Turns each usage event into one line of JSON, collects the lines in memory and appends them as a
 * single batch. Push flushes once kMaxBuffered lines are waiting, and Flush lets RotateBefore
 * rename a full file first. The folder and clock are held by reference and must outlive the sink,
 * whose destructor still flushes.
 */
#include "engine/platform/AnalyticsSink.h"

#include <cmath>
#include <utility>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

nlohmann::json Event(const UtcClock& clock, std::string_view name) {
  return nlohmann::json{{"time", UtcClock::Iso8601(clock.Now())}, {"name", name}};
}

std::string Line(const nlohmann::json& event) {
  // The replace handler substitutes invalid UTF-8 in a name, where the default handler would throw
  // out of Record.
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

AnalyticsSink::AnalyticsSink(const DataFolder& folder, const UtcClock& clock, std::string fileName,
                             std::uintmax_t maxFileBytes)
    : folder_(folder), clock_(clock), fileName_(std::move(fileName)), maxFileBytes_(maxFileBytes) {}

AnalyticsSink::~AnalyticsSink() {
  Flush();
}

void AnalyticsSink::Record(std::string_view name) {
  if (enabled_) Push(Line(Event(clock_, name)));
}

void AnalyticsSink::Record(std::string_view name, float value) {
  if (!enabled_) return;
  nlohmann::json event = Event(clock_, name);
  // JSON has no NaN or infinity; the event still counts, without its value.
  if (std::isfinite(value)) event["value"] = value;
  Push(Line(event));
}

void AnalyticsSink::Push(std::string line) {
  pending_.push_back(std::move(line));
  if (pending_.size() >= kMaxBuffered) Flush();
}

bool AnalyticsSink::Flush() {
  if (pending_.empty()) return true;
  std::string batch;
  for (const std::string& line : pending_) batch += line;
  // Cleared before the write, so a failed batch is never retried.
  pending_.clear();
  RotateBefore(batch.size());
  std::string error;
  if (folder_.Append(fileName_, batch, &error)) return true;
  spdlog::warn("AnalyticsSink: events dropped: {}", error);
  return false;
}

void AnalyticsSink::RotateBefore(std::size_t batchBytes) {
  const std::optional<std::uintmax_t> size = folder_.SizeOf(fileName_);
  // An empty file is not rotated, so an oversized batch is still written whole. With a limit of
  // 1000, 900 + 100 bytes fits and 900 + 101 rotates.
  if (!size || *size == 0 || *size + batchBytes <= maxFileBytes_) return;
  std::string error;
  if (!folder_.Rename(fileName_, fileName_ + ".1", &error))
    spdlog::warn("AnalyticsSink: cannot rotate the events file: {}", error);
}

void AnalyticsSink::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) pending_.clear();
}

}  // namespace Engine
