// ExerciseScorer: estimates how well one exercise is known from its trials and score deltas.
//
// A difficulty and a stability are walked over the trials from the oldest to the newest; a
// power-law forgetting curve gives the retrievability now; the score is a recency-weighted mean of
// the grades scaled by it, plus a term from the deltas. All arithmetic is in 32-bit floats in a
// fixed order, so results are reproducible bit for bit. Stateless; share one instance freely.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sorvik/error.h"
#include "sorvik/practice_deltas.h"
#include "sorvik/practice_stats.h"
#include "sorvik/records.h"

namespace sorvik {

struct ExerciseTrialsScore {
  std::optional<float> trend;  // slope of grade against age in days; absent below two trials
  float score = 0.0f;          // in [0, 5]
  float forgetting = 1.0f;     // in [0, 1]
};

class ExerciseScorer {
 public:
  virtual ~ExerciseScorer() = default;
  // trials and deltas newest first. Fails with "Exercise trials not sorted in descending order by
  // timestamp" when the trials are not ordered so (equal timestamps are fine).
  virtual Result<ExerciseTrialsScore> score_exercise_trials(ExerciseKind kind,
                                                            std::span<const ExerciseTrial> trials,
                                                            std::span<const ScoreDelta> deltas,
                                                            std::int64_t now) const = 0;
};

// The one implementation.
class PowerLawExerciseScorer final : public ExerciseScorer {
 public:
  Result<ExerciseTrialsScore> score_exercise_trials(ExerciseKind kind,
                                                    std::span<const ExerciseTrial> trials,
                                                    std::span<const ScoreDelta> deltas,
                                                    std::int64_t now) const override;
};

}  // namespace sorvik
