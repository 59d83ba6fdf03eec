// The scheduler's random numbers: one generator per thread, seeded by the operating system.
//
// Every draw of the candidate search, window selection and batch assembly goes through these
// functions. The program never seeds the generator with a fixed value; tests may reseed the
// calling thread's generator through reseed_for_testing (and must not rely on one seed).
//
//   random::shuffle(candidates);
//   auto picked = random::weighted_sample(weights, 5);
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace sorvik::random {

using Generator = std::mt19937_64;

// The calling thread's generator (seeded from std::random_device on first use).
Generator& generator();

// Test seam: reseeds the calling thread's generator. Not used by the program.
void reseed_for_testing(std::uint64_t seed);

// Uniform in [a, b); a when b <= a.
float uniform_float(float a, float b);

// Uniform in [0, n); 0 when n == 0.
std::uint64_t uniform_below(std::uint64_t n);

// Uniform random permutation.
template <class T>
void shuffle(std::vector<T>& values) {
  for (std::size_t i = values.size(); i > 1; --i) {
    std::size_t j = static_cast<std::size_t>(uniform_below(i));
    if (j != i - 1) std::swap(values[i - 1], values[j]);
  }
}

// Algorithm R: n items drawn uniformly from the range in one pass; all of them when the range
// holds fewer than n. The reservoir keeps slot order (slot j replaced by a later item).
template <class T, class Range>
std::vector<T> reservoir_sample(const Range& items, std::size_t n) {
  std::vector<T> reservoir;
  if (n == 0) return reservoir;
  std::uint64_t t = 0;
  for (const auto& item : items) {
    if (reservoir.size() < n) {
      reservoir.push_back(item);
    } else {
      std::uint64_t j = uniform_below(t + 1);
      if (j < n) reservoir[static_cast<std::size_t>(j)] = item;
    }
    ++t;
  }
  return reservoir;
}

// Efraimidis–Spirakis weighted sampling without replacement: the indices of n items drawn with
// probabilities proportional to the weights, in order of their keys (first drawn first). All
// indices when n >= the number of weights. Weights must be positive and finite.
std::vector<std::size_t> weighted_sample(std::span<const float> weights, std::size_t n);

}  // namespace sorvik::random
