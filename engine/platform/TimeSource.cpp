/*
 * Answers the current time as a 32-bit count of seconds, from a server or from the device clock.
 * The constructor settles which one for the object's whole life, and Read() acts on that choice. A
 * rejected endpoint does not fall back to the device clock: its readings are empty. All requests
 * share one abandon flag, which the destructor raises.
 */
#include "engine/platform/TimeSource.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/platform/UtcClock.h"

namespace Engine {

TimeSource::TimeSource(std::string_view endpoint, const UtcClock& clock, HttpClient::Options http)
    : clock_(clock), http_(std::move(http)) {
  // A caller may shorten the timeout but not extend it; the body limit is fixed whatever was
  // passed in.
  http_.timeout = std::min(http_.timeout, kTimeout);
  http_.maxBodyBytes = kMaxBodyBytes;
  http_.abandon = abandoned_;
  if (endpoint.empty()) return;
  std::string error;
  if (auto url = TimestampUrl(endpoint, &error)) {
    url_ = std::move(*url);
    kind_ = Kind::Endpoint;
    return;
  }
  kind_ = Kind::Unusable;
  spdlog::warn("TimeSource: time endpoint {} not used: {}; no time readings this run", endpoint, error);
}

TimeSource::~TimeSource() {
  abandoned_->store(true);
}

std::optional<std::string> TimeSource::TimestampUrl(std::string_view endpoint, std::string* error) {
  constexpr std::string_view kScheme = "https://";
  // Also refuses a URL with no host after the scheme. That guarantees the slash trimming below
  // stops at the host at the latest. error must not be null.
  if (!endpoint.starts_with(kScheme) || endpoint.size() == kScheme.size() ||
      endpoint[kScheme.size()] == '/') {
    // A time read in clear text could be set by anyone on the way; only a verified server is trusted.
    *error = "not an https URL";
    return std::nullopt;
  }
  if (endpoint.ends_with(kTimestampPath)) return std::string(endpoint);
  while (endpoint.ends_with('/')) endpoint.remove_suffix(1);
  // An endpoint ending in "host/api//" becomes "host/api/timestamp.php".
  return std::string(endpoint) + std::string(kTimestampPath);
}

TimeSource::Reading TimeSource::ParseTimestamp(std::string_view body) {
  // Leading zeros do not count towards the limit: the value is checked digit by digit instead.
  if (body.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char digit : body) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    // Testing after each digit keeps value within 32 bits before the next multiplication, so the
    // 64-bit sum cannot wrap however long the input. "4294967296" fails on its last digit.
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

TimeSource::Reading TimeSource::DeviceReading() const {
  const std::int64_t now = clock_.Now();
  // Times before 1970 or past 32 bits give no reading rather than a wrapped number.
  if (now < 0 || now > std::int64_t{std::numeric_limits<std::uint32_t>::max()}) return std::nullopt;
  return static_cast<std::uint32_t>(now);
}

Task<TimeSource::Reading> TimeSource::Read() const {
  Task<Reading> task;
  switch (kind_) {
    case Kind::DeviceClock:
      task.Complete(DeviceReading());
      return task;
    case Kind::Unusable:
      task.Complete(std::nullopt);
      return task;
    case Kind::Endpoint:
      break;
  }
  // Captures copies of the task and URL but not this, so the callback can run after the source is
  // destroyed. Every path through it completes the task.
  HttpClient::GetAsync(url_, http_, [task, url = url_](HttpClient::Response response) {
    Reading reading = response.ok() ? ParseTimestamp(response.body) : std::nullopt;
    if (!reading) {
      spdlog::info("TimeSource: no time from {}: {}", url,
                   !response.received() ? response.error
                   : response.ok()      ? std::string("the answer is not a 32-bit decimal number")
                                        : "status " + std::to_string(response.status));
    }
    task.Complete(reading);
  });
  return task;
}

}  // namespace Engine
