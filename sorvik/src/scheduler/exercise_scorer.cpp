/*
 * Replays an exercise's trials to find a difficulty d and a stability s, then turns them into a
 * score, a forgetting value and a trend. One pass first checks the order and counts failures,
 * which set the starting d. retrievability serves both the growth bonus during the replay and the
 * final score, and weighted_mean averages both grades and deltas.
 */
#include "scheduler/exercise_scorer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "scheduler/time.h"

namespace sorvik {

namespace {

using scheduler_time::elapsed_days;

float clampf(float x, float lo, float hi) {
  if (x < lo) return lo;
  if (x > hi) return hi;
  return x;
}

// Power-law forgetting curve; R = 0.9 when t = s.
float retrievability(ExerciseKind kind, float t, float s) {
  // Each f belongs to its c: at t = s the base is 1 + f, and both 1.30134892^-0.4 and
  // 1.693509^-0.2 come to 0.9. Changing one constant alone breaks that.
  const bool first = kind == ExerciseKind::Kind0;
  const float c = first ? -0.4f : -0.2f;
  const float f = first ? 0.30134892f : 0.693509f;
  float base = t * f;
  base = base / s;
  base = base + 1.0f;
  return clampf(std::pow(base, c), 0.0f, 1.0f);
}

// 0.2 * (index-weighted mean) + 0.8 * (time-weighted mean) of value(i), with time weights measured
// back from the timestamp of element 0.
template <class Item, class Value>
float weighted_mean(std::span<const Item> items, Value value) {
  // The span must not be empty; the callers check sizes first.
  const std::int64_t reference = items.front().timestamp;
  float time_num = 0.0f, time_den = 0.0f;
  for (const Item& item : items) {
    float weeks = std::max(0.0f, elapsed_days(item.timestamp, reference) / 7.0f);
    // An item 14 days older than element 0 weighs 0.95^2 = 0.9025. The 0.1 floor takes over at
    // about 45 weeks, so old items never vanish.
    float w = std::max(0.1f, std::pow(0.95f, weeks));
    time_num += w * value(item);
    time_den += w;
  }
  float index_num = 0.0f, index_den = 0.0f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    float v = std::max(0.1f, std::pow(0.95f, static_cast<float>(i)));
    index_num += v * value(items[i]);
    index_den += v;
  }
  const float m_time = time_num / time_den;
  const float m_index = index_num / index_den;
  return 0.2f * m_index + 0.8f * m_time;
}

}  // namespace

Result<ExerciseTrialsScore> PowerLawExerciseScorer::score_exercise_trials(
    ExerciseKind kind, std::span<const ExerciseTrial> trials, std::span<const ScoreDelta> deltas,
    std::int64_t now) const {
  std::size_t fails = 0;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    if (i + 1 < trials.size() && trials[i].timestamp < trials[i + 1].timestamp) {
      return fail("Exercise trials not sorted in descending order by timestamp");
    }
    if (trials[i].score < 3.0f) ++fails;
  }
  ExerciseTrialsScore out;
  if (trials.empty()) return out;

  const std::size_t n = trials.size();
  const float n_f = static_cast<float>(n);
  float d = static_cast<float>(fails) / n_f;
  // No failures give 1, half give 5.5 and all give 10.
  d = clampf(d * 9.0f + 1.0f, 1.0f, 10.0f);
  float s = 1.0f;

  // Walk from the oldest trial to the newest.
  std::int64_t previous = trials[n - 1].timestamp;
  // Starts at n - 2, because the oldest trial only supplies the first `previous`. A single trial
  // skips the loop and keeps s at 1.
  for (std::size_t k = n - 1; k-- > 0;) {
    const ExerciseTrial& trial = trials[k];
    const float delta_days = std::max(0.0f, elapsed_days(previous, trial.timestamp));
    // Grade 1 gives -0.5, 3 gives 0 and 5 gives 0.5, so a 3 leaves s unchanged and lower grades
    // shrink it.
    const float g = (trial.score - 1.0f) * 0.25f - 0.5f;
    float bonus = 1.0f;
    if (g > 0.0f) {
      bonus = clampf(1.0f + 0.65f * (1.0f - retrievability(kind, delta_days, s)), 1.0f, 1.65f);
    }
    // With d = 1, s = 1 and a 5 after one day: 1.25 * 2 = 2.5, times the bonus 1.065 is 2.6625,
    // plus 1 makes s 3.6625. Gaps under a day scale the change down, so a repeat at the same
    // instant leaves s alone.
    float growth = g * 2.5f;
    growth = growth * ((11.0f - d) / 5.0f);
    growth = growth * bonus;
    growth = growth * std::min(delta_days, 1.0f);
    growth = growth + 1.0f;
    s = clampf(growth * s, 0.5f, 730.0f);
    d = clampf(d + (3.0f - trial.score) * 0.25f * 1.05f, 1.0f, 10.0f);
    // Pulls d toward 5, where the formula maps to itself: 10 becomes 9.2 and 1 becomes 1.64.
    d = clampf(d * 0.84000003f + 0.79999995f, 1.0f, 10.0f);
    previous = trial.timestamp;
  }

  const float age = std::max(0.0f, elapsed_days(trials[0].timestamp, now));
  const float r = retrievability(kind, age, s);
  const float m = weighted_mean(trials, [](const ExerciseTrial& t) { return t.score; });
  float r_eff = r;
  // Keeps a long break from sinking a high average; out.forgetting still uses the unraised r.
  if (age >= 50.0f && n >= 2 && m >= 4.0f) r_eff = std::max(r, 0.75f);
  const float base = m * r_eff;
  float deltas_term = 0.0f;
  if (deltas.size() >= 2) {
    const float m_delta = weighted_mean(deltas, [](const ScoreDelta& x) { return x.delta; });
    deltas_term = r_eff * m_delta * 0.25f;
  }
  out.score = clampf(base + deltas_term, 0.0f, 5.0f);
  out.forgetting = 1.0f - r;

  if (n >= 2) {
    const std::int64_t oldest = trials[n - 1].timestamp;
    float sum_x = 0.0f, sum_y = 0.0f, sum_xx = 0.0f, sum_xy = 0.0f;
    for (const ExerciseTrial& trial : trials) {
      const float x = elapsed_days(oldest, trial.timestamp);
      sum_x += x;
      sum_y += trial.score;
      sum_xx += x * x;
      sum_xy += x * trial.score;
    }
    // Zero when all trials share one timestamp; the slope is then undefined and is reported as
    // flat.
    const float den = n_f * sum_xx - sum_x * sum_x;
    if (std::fabs(den) < 1.1920929e-7f) {
      out.trend = 0.0f;
    } else {
      out.trend = (n_f * sum_xy - sum_y * sum_x) / den;
    }
  }
  return out;
}

}  // namespace sorvik
