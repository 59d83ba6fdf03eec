/*
 * Checks the random helpers for range, evenness, distinct picks and repeatability. The statistical
 * tests draw thousands of times and compare the counts with their expected shares, while edge
 * inputs such as an empty range or a sample size of zero are checked exactly. The last test sets
 * the same seed twice and expects the same draws both times.
 */
#include "scheduler/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace sorvik::random {
namespace {

// Frequencies are checked against generous bounds (well over six standard deviations), so the
// tests hold for any seed the operating system hands out.
constexpr int kDraws = 20000;

TEST(RandomTest, UniformFloatStaysInHalfOpenRange) {
  // The next float after 1, so the range [1, tight_end) holds only 1.0f. Scaling a draw onto it
  // could round up to the excluded end.
  const float tight_end = std::nextafter(1.0f, 2.0f);
  struct Range {
    float a, b;
  };
  for (Range r :
       {Range{0.2f, 1.0f}, Range{0.0f, 0.8f}, Range{1.0f, tight_end}, Range{-3.0f, 5.0f}}) {
    // Starting from the opposite ends lets the first draw replace both values.
    float lo = r.b, hi = r.a;
    for (int i = 0; i < kDraws; ++i) {
      float x = uniform_float(r.a, r.b);
      ASSERT_GE(x, r.a);
      ASSERT_LT(x, r.b);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    // The one-value range cannot pass this check. For -3 to 5, the draws must reach below -2.92
    // and above 4.92.
    if (r.b - r.a > 0.5f) {  // the draws cover the range
      EXPECT_LT(lo, r.a + 0.01f * (r.b - r.a));
      EXPECT_GT(hi, r.b - 0.01f * (r.b - r.a));
    }
  }
  EXPECT_EQ(uniform_float(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, UniformBelowHitsEveryValueEvenly) {
  std::array<int, 5> counts{};
  for (int i = 0; i < kDraws; ++i) {
    auto v = uniform_below(5);
    ASSERT_LT(v, 5u);
    ++counts[v];
  }
  for (int c : counts) EXPECT_NEAR(c, kDraws / 5, 400);
  // No unsigned value lies below 0, so a bound of 0 is defined to give 0.
  EXPECT_EQ(uniform_below(0), 0u);
  EXPECT_EQ(uniform_below(1), 0u);
}

TEST(RandomTest, ShuffleIsAUniformPermutation) {
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    // A new vector each round, so every count measures one shuffle from the same starting order.
    std::vector<int> v{1, 2, 3};
    shuffle(v);
    ++seen[v];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [perm, count] : seen) EXPECT_NEAR(count, 1000, 200);

  std::vector<int> big(100);
  for (int i = 0; i < 100; ++i) big[i] = i;
  shuffle(big);
  std::vector<int> sorted = big;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(RandomTest, ReservoirSampleIsUniformAndDistinct) {
  std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(reservoir_sample<int>(std::vector<int>{4, 7}, 5), (std::vector<int>{4, 7}));
  EXPECT_TRUE(reservoir_sample<int>(items, 0).empty());

  std::array<int, 10> included{};
  for (int i = 0; i < kDraws; ++i) {
    auto sample = reservoir_sample<int>(items, 3);
    ASSERT_EQ(sample.size(), 3u);
    // The items differ from each other, so a smaller set would mean that one position was picked
    // twice.
    ASSERT_EQ(std::set<int>(sample.begin(), sample.end()).size(), 3u);
    for (int x : sample) ++included[x];
  }
  for (int c : included) EXPECT_NEAR(c, kDraws * 3 / 10, 500);
}

TEST(RandomTest, WeightedSampleFollowsTheWeights) {
  const std::vector<float> all{1.0f, 2.0f};
  // Asking for as many indices as there are weights, or more, returns all of them in ascending
  // order.
  EXPECT_EQ(weighted_sample(all, 2), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(weighted_sample(all, 7), (std::vector<std::size_t>{0, 1}));

  const std::vector<float> weights{1.0f, 3.0f};
  int heavy = 0;
  for (int i = 0; i < kDraws; ++i) {
    auto pick = weighted_sample(weights, 1);
    ASSERT_EQ(pick.size(), 1u);
    heavy += pick[0] == 1 ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(heavy) / kDraws, 0.75, 0.02);

  // Without replacement: distinct indices; a tiny weight is still drawn when little is left.
  const std::vector<float> mixed{0.05f, 10.0f, 10.0f, 10.0f};
  // Drawing by weight one after another would include index 0 in about 0.9% of the samples, or 18
  // of 2000. Ignoring the weights would give about 1500.
  int tiny_in_three = 0;
  for (int i = 0; i < 2000; ++i) {
    auto pick = weighted_sample(mixed, 3);
    ASSERT_EQ(std::set<std::size_t>(pick.begin(), pick.end()).size(), 3u);
    tiny_in_three += std::count(pick.begin(), pick.end(), std::size_t{0}) > 0 ? 1 : 0;
  }
  EXPECT_LT(tiny_in_three, 100);
}

TEST(RandomTest, ReseedingMakesDrawsRepeatable) {
  const std::uint64_t seed = std::random_device{}();
  reseed_for_testing(seed);
  std::vector<std::uint64_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(uniform_below(1000000));
  reseed_for_testing(seed);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(uniform_below(1000000), first[i]) << "seed " << seed;
}

}  // namespace
}  // namespace sorvik::random
