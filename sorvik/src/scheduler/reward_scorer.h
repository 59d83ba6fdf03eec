// RewardScorer: turns the stored rewards of an exercise's lesson and course into one adjustment of
// the exercise's score, and decides whether the adjustment applies.
//
// Rewards decay with a half-life of 14 days, in their value and in their weight. Stateless; the
// caller gives the present (the scheduler's clock). Propagation of a grade's rewards over the
// unit graph is propagate_rewards (scheduler/reward_propagation.h).
#pragma once

#include <cstdint>
#include <span>

#include "sorvik/error.h"
#include "sorvik/practice_rewards.h"
#include "sorvik/practice_stats.h"

namespace sorvik {

class RewardScorer {
 public:
  virtual ~RewardScorer() = default;
  // 0.7 * lesson value + 0.3 * course value when both lists have entries, else the value of the
  // one that has entries, else 0, at `now` (Unix seconds). Note the order: the course's list
  // first.
  virtual Result<float> combined_reward(std::span<const UnitReward> course_rewards,
                                        std::span<const UnitReward> lesson_rewards,
                                        std::int64_t now) const = 0;
  // Whether `reward` may adjust the score of an exercise with these trials (newest first), at
  // `now`.
  virtual bool should_apply_reward(float reward, std::span<const ExerciseTrial> trials,
                                   std::int64_t now) const = 0;
};

// The one implementation.
class DecayingRewardScorer final : public RewardScorer {
 public:
  Result<float> combined_reward(std::span<const UnitReward> course_rewards,
                                std::span<const UnitReward> lesson_rewards,
                                std::int64_t now) const override;
  bool should_apply_reward(float reward, std::span<const ExerciseTrial> trials,
                           std::int64_t now) const override;

  // The same, without an object.
  static float combined_reward_at(std::span<const UnitReward> course_rewards,
                                  std::span<const UnitReward> lesson_rewards, std::int64_t now);
  static bool should_apply_reward_at(float reward, std::span<const ExerciseTrial> trials,
                                     std::int64_t now);
};

}  // namespace sorvik
