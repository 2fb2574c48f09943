#pragma once
// Game::Helpers::MathHelper: clamping whose lower bound wins when the bounds are crossed (min > max gives
// min for values below min and max for the rest), as the authored tuning relies on; and the addition every
// currency and counter uses, which stops at the 32-bit limits instead of wrapping to the other sign.
#include <cstdint>
#include <limits>

namespace Game::Helpers {

class MathHelper {
 public:
  template <typename T>
  [[nodiscard]] static constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }

  [[nodiscard]] static constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int32_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<std::int32_t>(Clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
  }
};

}  // namespace Game::Helpers
