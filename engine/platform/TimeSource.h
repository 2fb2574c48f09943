#pragma once
// Engine::TimeSource: one reading of the current time as Unix seconds (UTC), for the daily rewards.
//
// With an endpoint (an https URL: the origin of a time service, optionally with a path prefix), a reading
// is one GET of "<endpoint>/timestamp.php" through HttpClient::GetAsync, so it never blocks the main
// thread; the server's certificate is always verified. The reply counts only with status 200 and a body
// that is nothing but decimal digits within 32 bits; anything else (another status, no answer in time, a
// sign, a space, a newline, a larger number) is no reading. An endpoint that is not an https URL is
// unusable: every reading fails, with one log line when the source is made.
//
// Without an endpoint (the game is played offline) a reading is the device's UTC clock, at once.
//
// A request in flight belongs to the source: destroying it abandons the exchange, and a reading that
// arrives later is still delivered to the task (the task's state is shared), never to the source.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Background.h"
#include "engine/platform/HttpClient.h"

namespace Engine {

class UtcClock;

class TimeSource {
 public:
  enum class Kind : std::uint8_t { DeviceClock, Endpoint, Unusable };
  using Reading = std::optional<std::uint32_t>;

  static constexpr std::string_view kTimestampPath = "/timestamp.php";
  // Short: the menu's play button waits for the reading (twice this at most, see HttpClient).
  static constexpr std::chrono::milliseconds kTimeout{3000};
  static constexpr std::size_t kMaxBodyBytes = 64;

  // endpoint: empty for the device clock. The clock must outlive the source.
  TimeSource(std::string_view endpoint, const UtcClock& clock, HttpClient::Options http = {});
  TimeSource(const TimeSource&) = delete;
  TimeSource& operator=(const TimeSource&) = delete;
  ~TimeSource();

  [[nodiscard]] Kind kind() const { return kind_; }
  // The URL asked, for an endpoint source.
  [[nodiscard]] const std::string& url() const { return url_; }
  // Done at once for the device clock and an unusable endpoint; later, on the main thread's next frames,
  // for an endpoint.
  [[nodiscard]] Task<Reading> Read() const;

  // The reply body as a reading: decimal digits only (leading zeros too), at most 4294967295.
  [[nodiscard]] static Reading ParseTimestamp(std::string_view body);
  // "<endpoint>/timestamp.php" for an https endpoint (a trailing '/' or the path itself already there is
  // not doubled); nullopt with *error set otherwise.
  [[nodiscard]] static std::optional<std::string> TimestampUrl(std::string_view endpoint, std::string* error);

 private:
  [[nodiscard]] Reading DeviceReading() const;

  const UtcClock& clock_;
  HttpClient::Options http_;
  std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
  std::string url_;
  Kind kind_ = Kind::DeviceClock;
};

}  // namespace Engine
