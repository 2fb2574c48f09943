// The contact pair index against a std::unordered_map doing the same work: keys of neighbouring slots
// (they crowd the same stretch of the table), many removals in between, a clear and a second round on the
// kept table.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "engine/physics/PairIndex.h"

namespace {

std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

void Churn(Engine::PairIndex& index, std::mt19937& random, int operations) {
  std::unordered_map<std::uint64_t, std::size_t> expected;
  std::uniform_int_distribution<std::uint32_t> slot(0, 40);
  std::uniform_int_distribution<int> kind(0, 2);
  for (int i = 0; i < operations; ++i) {
    std::uint32_t a = slot(random), b = slot(random);
    if (a > b) std::swap(a, b);
    const std::uint64_t key = Key(a, b);
    if (kind(random) == 0) {
      index.Erase(key);
      expected.erase(key);
    } else {
      index.Set(key, static_cast<std::size_t>(i));
      expected[key] = static_cast<std::size_t>(i);
    }
    ASSERT_EQ(index.size(), expected.size());
  }
  for (std::uint32_t a = 0; a <= 40; ++a) {
    for (std::uint32_t b = a; b <= 40; ++b) {
      const auto want = expected.find(Key(a, b));
      const std::size_t* got = index.Find(Key(a, b));
      ASSERT_EQ(got != nullptr, want != expected.end()) << a << "," << b;
      if (got) {
        EXPECT_EQ(*got, want->second) << a << "," << b;
      }
    }
  }
}

TEST(PairIndexTest, AgreesWithAHashMapThroughAdditionsRemovalsAndAClear) {
  Engine::PairIndex index;
  std::mt19937 random(7);
  EXPECT_EQ(index.Find(Key(1, 2)), nullptr);
  Churn(index, random, 20000);
  index.Clear();
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index.Find(Key(1, 2)), nullptr);
  Churn(index, random, 20000);
}

}  // namespace
