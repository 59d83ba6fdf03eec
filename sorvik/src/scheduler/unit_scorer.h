// UnitScorer: how well the user knows an exercise, a lesson or a course, with five caches.
//
// An exercise's score comes from the exercise scorer over its stored trials and deltas, adjusted
// by its lesson's and course's rewards; a lesson's is the mean over its non-mastered exercises, a
// course's the mean over its scored lessons. Cached values stay until invalidate_cached_scores
// drops them; errors are never cached. Store read failures count as empty lists and blacklist
// failures as not mastered. Single-threaded: the caches are used from the UI thread only, and
// each is touched only for one lookup or one insert at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "scheduler/exercise_scorer.h"
#include "scheduler/reward_scorer.h"
#include "scheduler/scheduler_data.h"

namespace sorvik {

class Scheduler;

// The cached estimate of one exercise.
struct ExerciseScore {
  std::optional<float> trend;
  std::uint64_t num_trials = 0;  // trials the scorer was given
  float score = 0.0f;
  float forgetting = 0.0f;
};

class UnitScorer {
 public:
  // The scorer of `scheduler`, reading its data and its clock; it lives inside the scheduler.
  explicit UnitScorer(Scheduler& scheduler);

  Result<float> exercise_score(UnitId exercise);
  // The whole cached estimate of an exercise (scored first when missing). The pointer stays valid
  // until the next call into the scorer.
  Result<const ExerciseScore*> exercise_estimate(UnitId exercise) {
    return exercise_entry(exercise);
  }
  Result<std::optional<float>> lesson_score(UnitId lesson);
  // By the unit's type; fails with "missing unit type for unit with ID {}" for an unknown id.
  Result<std::optional<float>> get_unit_score(UnitId unit);
  Result<std::optional<std::uint64_t>> num_trials(UnitId exercise);
  Result<float> forgetting(UnitId exercise);
  Result<std::optional<float>> trend(UnitId exercise);
  std::optional<float> lesson_average_trials(UnitId lesson);
  std::optional<float> average_trials(UnitId unit);
  // Drops the unit, its direct lesson and course, and everything below it from the caches.
  void invalidate_cached_scores(UnitId unit);
  // The exercises whose scores are cached (for measurements).
  std::vector<UnitId> cached_exercises() const;

 private:
  bool is_blacklisted(UnitId unit) const;
  bool is_superseded(UnitId unit);
  Result<const ExerciseScore*> exercise_entry(UnitId exercise);

  Scheduler& scheduler_;
  const SchedulerData& data_;  // the scheduler's
  const PowerLawExerciseScorer exercise_scorer_;
  const DecayingRewardScorer reward_scorer_;

  std::unordered_map<UnitId, ExerciseScore> exercise_cache_;
  std::unordered_map<UnitId, std::optional<float>> lesson_score_cache_;
  std::unordered_map<UnitId, std::optional<float>> course_score_cache_;
  std::unordered_map<UnitId, std::optional<float>> lesson_trials_cache_;
  std::unordered_map<UnitId, std::optional<float>> course_trials_cache_;
};

}  // namespace sorvik
