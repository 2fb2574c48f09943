// The time service's reply body (the daily reward's trusted time) is outside data: any bytes give a reading
// exactly when they are a decimal number within 32 bits, and the reading goes through the day arithmetic
// the reward check does on it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/platform/TimeSource.h"
#include "engine/platform/UtcClock.h"

namespace {

// The contract said another way: digits only (leading zeros too), and no larger than 32 bits.
std::optional<std::uint32_t> Expected(std::string_view body) {
  if (body.empty()) return std::nullopt;
  for (const char c : body)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The client refuses a larger body.
  if (size > Engine::TimeSource::kMaxBodyBytes) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const Engine::TimeSource::Reading reading = Engine::TimeSource::ParseTimestamp(body);
  if (reading != Expected(body)) __builtin_trap();
  if (!reading) return 0;

  using Engine::UtcClock;
  const std::int64_t now = *reading;
  const std::int64_t day = UtcClock::StartOfDay(now);
  if (day > now || now - day >= UtcClock::kSecondsPerDay) __builtin_trap();
  if (UtcClock::DaysBetween(now, now) != 0 || UtcClock::DaysBetween(0, now) != now / UtcClock::kSecondsPerDay)
    __builtin_trap();
  if (UtcClock::DaysBetween(std::numeric_limits<std::uint32_t>::max(), now) > 0) __builtin_trap();
  const UtcClock::DateParts parts = UtcClock::Parts(now);
  if (UtcClock::FromParts(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second) != now)
    __builtin_trap();
  if (UtcClock::Iso8601(now).size() != std::string_view("2024-02-29T13:05:09Z").size()) __builtin_trap();
  return 0;
}
