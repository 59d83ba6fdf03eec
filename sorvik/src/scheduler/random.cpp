/*
 * Draws random numbers from a 64-bit Mersenne Twister held per thread, so no locking is needed and
 * reseeding affects only the calling thread. Floats come from the top bits of one raw draw,
 * integers from the standard distribution, and weighted samples from ranking random keys.
 */
#include "scheduler/random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/check.h"

namespace sorvik::random {

namespace {

Generator seeded_from_os() {
  std::random_device device;
  std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
  return Generator(seq);
}

thread_local Generator thread_generator = seeded_from_os();

// Uniform double in (0, 1].
double open_closed_unit() {
  constexpr double scale = 1.0 / 9007199254740992.0;  // 2^-53
  // The shift leaves 53 bits, and adding one excludes 0, whose logarithm would be infinite.
  return (static_cast<double>(generator()() >> 11) + 1.0) * scale;
}

}  // namespace

Generator& generator() { return thread_generator; }

void reseed_for_testing(std::uint64_t seed) { thread_generator.seed(seed); }

float uniform_float(float a, float b) {
  // Written as a negation so that a NaN bound also returns a.
  if (!(b > a)) return a;
  // 24 random bits give every float of [0, 1) with spacing 2^-24.
  float unit = static_cast<float>(generator()() >> 40) * 0x1p-24f;
  float x = a + (b - a) * unit;
  if (x >= b) x = std::nextafter(b, a);  // rounding must not reach the open end
  return x;
}

std::uint64_t uniform_below(std::uint64_t n) {
  if (n == 0) return 0;
  std::uniform_int_distribution<std::uint64_t> dist(0, n - 1);
  return dist(generator());
}

std::vector<std::size_t> weighted_sample(std::span<const float> weights, std::size_t n) {
  std::vector<std::size_t> indices(weights.size());
  std::iota(indices.begin(), indices.end(), std::size_t{0});
  if (n >= weights.size()) return indices;
  // Key u^(1/w), compared through its logarithm ln(u)/w so that small weights do not underflow.
  std::vector<double> keys(weights.size());
  for (std::size_t i = 0; i < weights.size(); ++i) {
    double w = weights[i];
    PRAX_CHECK(w > 0.0 && std::isfinite(w), "callers keep weights >= 0.05");
    // For u = 0.5, weight 1 gives -0.69 and weight 2 gives -0.35, so heavier items tend to rank
    // first.
    keys[i] = std::log(open_closed_unit()) / w;
  }
  // Only the first n places are sorted; the others are cut off.
  std::partial_sort(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(n),
                    indices.end(), [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  indices.resize(n);
  return indices;
}

}  // namespace sorvik::random
