/*
 * Averages a list of past rewards with exponential time decay, blends the lesson and course
 * averages, and decides from recent trials whether the result may move a score. The two virtual
 * methods only forward to their static twins, which hold the logic and keep no state, so the same
 * inputs always give the same answer.
 */
#include "scheduler/reward_scorer.h"

#include <cmath>

#include "scheduler/time.h"

namespace sorvik {

namespace {

// The range of Unix seconds a calendar date can represent (years -262144 to 262143); a timestamp
// outside it counts as the Unix epoch.
constexpr std::int64_t kMinCalendarSeconds = -8334601228800;
constexpr std::int64_t kMaxCalendarSeconds = 8210266876799;

float list_value(std::span<const UnitReward> rewards, std::int64_t now) {
  float numerator = 0.0f, denominator = 0.0f;
  for (const UnitReward& r : rewards) {
    std::int64_t ts = r.timestamp;
    if (ts < kMinCalendarSeconds || ts > kMaxCalendarSeconds) ts = 0;
    std::int64_t days = scheduler_time::saturating_diff(now, ts) / 86400;
    // A reward stamped after `now` counts as given today, so decay never exceeds 1.
    if (days < 0) days = 0;
    const float decay = std::exp2(static_cast<float>(days) / -14.0f);
    const float w = r.weight * decay;
    if (w < 0.05f) continue;
    // Decay enters twice in the numerator: a lone reward of 2 with weight 1, 14 days old, has
    // decay and w 0.5 and yields 0.5 / 0.5 = 1, not 2.
    numerator += (decay * r.reward) * w;
    denominator += w;
  }
  // The sum of weights is zero for an empty list or when every entry fell under the 0.05 cut, as a
  // weight of 1 does from day 61.
  return denominator == 0.0f ? 0.0f : numerator / denominator;
}

}  // namespace

float DecayingRewardScorer::combined_reward_at(std::span<const UnitReward> course_rewards,
                                               std::span<const UnitReward> lesson_rewards,
                                               std::int64_t now) {
  if (!course_rewards.empty() && !lesson_rewards.empty()) {
    return 0.7f * list_value(lesson_rewards, now) + 0.3f * list_value(course_rewards, now);
  }
  if (!course_rewards.empty()) return list_value(course_rewards, now);
  if (!lesson_rewards.empty()) return list_value(lesson_rewards, now);
  return 0.0f;
}

bool DecayingRewardScorer::should_apply_reward_at(float reward,
                                                  std::span<const ExerciseTrial> trials,
                                                  std::int64_t now) {
  if (trials.size() < 3) return false;
  const float days =
      static_cast<float>(scheduler_time::saturating_diff(now, trials[0].timestamp)) / 86400.0f;
  const float mean3 = (trials[0].score + trials[1].score + trials[2].score) / 3.0f;
  // Scores 2, 3, 3 with the newest under a week old average 2.67 and block a positive reward; a
  // reward of exactly 0 passes both tests.
  if (days < 7.0f && reward > 0.0f && mean3 < 3.0f) return false;
  if (days < 7.0f && reward < 0.0f && mean3 > 3.5f) return false;
  return true;
}

Result<float> DecayingRewardScorer::combined_reward(std::span<const UnitReward> course_rewards,
                                                    std::span<const UnitReward> lesson_rewards,
                                                    std::int64_t now) const {
  return combined_reward_at(course_rewards, lesson_rewards, now);
}

bool DecayingRewardScorer::should_apply_reward(float reward, std::span<const ExerciseTrial> trials,
                                               std::int64_t now) const {
  return should_apply_reward_at(reward, trials, now);
}

}  // namespace sorvik
