/*
 * Add finds a duration's bin from its logarithm and Percentile walks the bins to the wanted rank,
 * so no duration is stored or sorted.
 */
#include "game/match/CostHistogram.h"

#include <algorithm>
#include <cmath>

namespace Game {

void CostHistogram::Add(double seconds) {
  std::size_t bin = 0;
  if (seconds > kShortest) {
    const double index = std::floor(std::log(seconds / kShortest) / std::log(kBinRatio));
    // Capped before the cast: 1000 s gives index 2082 and lands in bin 1851.
    bin = static_cast<std::size_t>(std::min(index, static_cast<double>(kBins - 1)));
  }
  ++counts_[bin];
  ++count_;
}

double CostHistogram::Percentile(double fraction) const {
  if (count_ == 0) return 0.0;
  const auto wanted =
      static_cast<std::int64_t>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_ - 1));
  std::int64_t seen = 0;
  std::size_t bin = 0;
  for (; bin + 1 < kBins; ++bin) {
    seen += counts_[bin];
    if (seen > wanted) break;
  }
  return kShortest * std::pow(kBinRatio, static_cast<double>(bin) + 0.5);
}

}  // namespace Game
