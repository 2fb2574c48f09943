/*
 * Checks the histogram's percentiles against the sorted samples themselves, then its answers when
 * empty and for costs beyond its range.
 */
#include "game/match/CostHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using Game::CostHistogram;

// Each percentile is the sorted sample's value at the same index, to within half a percent.
TEST(CostHistogramTest, PercentilesMatchTheSortedSamplesToHalfAPercent) {
  std::mt19937 random(5);
  // The first parameter is the logarithm of the median, so half the costs fall below about 0.0015.
  std::lognormal_distribution<double> cost(std::log(0.0015), 0.6);
  std::vector<double> samples(20000);
  CostHistogram histogram;
  for (double& sample : samples) {
    sample = cost(random);
    histogram.Add(sample);
  }
  std::sort(samples.begin(), samples.end());
  EXPECT_EQ(histogram.count(), 20000);
  for (const double fraction : {0.0, 0.1, 0.5, 0.9, 0.99, 1.0}) {
    // The cast truncates: 0.5 * 19999 = 9999.5 reads index 9999, and 1.0 reads the last sample,
    // 19999.
    const double expected = samples[static_cast<std::size_t>(fraction * (samples.size() - 1))];
    EXPECT_NEAR(histogram.Percentile(fraction), expected, expected * 0.005) << fraction;
  }
}

TEST(CostHistogramTest, EmptyAnswersZeroAndOutOfRangeCostsCountAtTheEnds) {
  CostHistogram histogram;
  EXPECT_EQ(histogram.Percentile(0.5), 0.0);
  for (const double cost : {0.0, -1.0, 1e-9, 1000.0}) histogram.Add(cost);
  EXPECT_EQ(histogram.count(), 4);
  // Zero, negative and tiny costs are still counted, and read back as about 1e-6.
  EXPECT_NEAR(histogram.Percentile(0.0), 1e-6, 1e-8);
  EXPECT_NEAR(histogram.Percentile(1.0), 100.0, 1.0);
}
