#pragma once
// Game::Helpers::MathHelper: clamping whose lower bound wins when the bounds are crossed (min > max gives
// min for values below min and max for the rest), as the authored tuning relies on.
namespace Game::Helpers {

class MathHelper {
 public:
  template <typename T>
  [[nodiscard]] static constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
};

}  // namespace Game::Helpers
