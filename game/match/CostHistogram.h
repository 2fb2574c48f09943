#pragma once
// Game::CostHistogram: durations counted in bins 1 % wide on a log scale (1 µs to 100 s; shorter ones
// count in the first bin, longer ones in the last), so a run of any length keeps its percentiles in the
// same few kilobytes. A percentile is answered as its bin's middle: within half a percent.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Game {

class CostHistogram {
 public:
  void Add(double seconds);
  // The duration below which `fraction` of those added lie (the value at index fraction × (count − 1) of
  // them sorted); 0 when none were added.
  [[nodiscard]] double Percentile(double fraction) const;
  [[nodiscard]] std::int64_t count() const { return count_; }

 private:
  static constexpr double kShortest = 1e-6;
  static constexpr double kBinRatio = 1.01;
  // ln(100 s / 1 µs) / ln(1.01), rounded up.
  static constexpr std::size_t kBins = 1852;

  std::array<std::int64_t, kBins> counts_{};
  std::int64_t count_ = 0;
};

}  // namespace Game
