/*
 * Checks the exercise scorer and the reward scorer against tables of worked cases. Small helpers
 * turn grades or rewards with ages in days into timestamped records counted back from one fixed
 * "now", so the results do not depend on the clock. Each table row is then passed to the scorer
 * and its result compared with the expected numbers. Separate tests cover clamping, wrongly
 * ordered input and extreme timestamps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scheduler/exercise_scorer.h"
#include "scheduler/reward_scorer.h"

namespace sorvik {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kNow = 1'700'000'000;
const UnitId kExercise("course::lesson::exercise");

// Shorthand for a trial or a delta, dated back from kNow. {2.0f, 3, 3600} is three days and one
// hour old, and a negative days_ago gives a timestamp in the future.
struct Grade {
  float score;
  std::int64_t days_ago;  // in whole days, or seconds via `extra`
  std::int64_t extra = 0;
};

// Keeps the order of the list, so grades must be written newest first: the scorer rejects trials
// that run from oldest to newest.
std::vector<ExerciseTrial> trials_of(std::initializer_list<Grade> grades) {
  std::vector<ExerciseTrial> out;
  for (const Grade& g : grades)
    out.push_back({kExercise, g.score, kNow - g.days_ago * kDay - g.extra});
  return out;
}

// Uses the same age arithmetic as trials_of, so a delta can be given exactly the timestamp of a
// trial. Here the score is a change and may be negative.
std::vector<ScoreDelta> deltas_of(std::initializer_list<Grade> grades) {
  std::vector<ScoreDelta> out;
  for (const Grade& g : grades)
    out.push_back({kExercise, g.score, kNow - g.days_ago * kDay - g.extra});
  return out;
}

struct ScorerCase {
  const char* name;
  ExerciseKind kind;
  std::vector<ExerciseTrial> trials;
  std::vector<ScoreDelta> deltas;
  float score;
  float forgetting;
  // Empty means that the scorer must report no trend, as it does in the cases with fewer than two
  // trials.
  std::optional<float> trend;
};

TEST(ExerciseScorerTest, ScoresFollowTheMemoryModel) {
  // For a single 5, the score is 5 * (1 - forgetting): at ten days, kind 1 gives 5 * (1 -
  // 0.3391702) = 3.3041489, and kind 0 forgets more. For the two old 5s that product would be
  // about 3.08, so the floor of 0.75 * 5 = 3.75 applies. A trial dated after now counts as having
  // age zero and keeps its full 4.0.
  const std::vector<ScorerCase> cases = {
      {"no trials, deltas ignored",
       ExerciseKind::Kind1,
       {},
       deltas_of({{1.0f, 1}, {2.0f, 2}}),
       0.0f,
       1.0f,
       std::nullopt},
      {"one 5 at now", ExerciseKind::Kind1, trials_of({{5.0f, 0}}), {}, 5.0f, 0.0f, std::nullopt},
      {"one 5 ten days old, kind 1",
       ExerciseKind::Kind1,
       trials_of({{5.0f, 10}}),
       {},
       3.3041489f,
       0.3391702f,
       std::nullopt},
      {"one 5 ten days old, kind 0",
       ExerciseKind::Kind0,
       trials_of({{5.0f, 10}}),
       {},
       2.8678813f,
       0.4264237f,
       std::nullopt},
      {"two old 5s get the 0.75 floor",
       ExerciseKind::Kind1,
       trials_of({{5.0f, 60}, {5.0f, 70}}),
       {},
       3.75f,
       0.3839651f,
       0.0f},
      {"one delta adds nothing", ExerciseKind::Kind1, trials_of({{5.0f, 10}}),
       deltas_of({{2.0f, 10}}), 3.3041489f, 0.3391702f, std::nullopt},
      {"mixed grades with deltas, kind 0", ExerciseKind::Kind0,
       trials_of({{4.0f, 1}, {2.0f, 3, 3600}, {5.0f, 9}, {1.0f, 20}}),
       deltas_of({{1.5f, 1}, {-0.5f, 3}, {0.25f, 9}}), 2.8886046f, 0.0824777f, 0.1101244f},
      {"negative deltas lower the score", ExerciseKind::Kind1,
       trials_of({{3.0f, 2}, {4.0f, 5}, {5.0f, 12}, {3.0f, 13}, {2.0f, 40}}),
       deltas_of({{-2.0f, 2}, {-1.0f, 5}}), 2.9555829f, 0.0378312f, 0.0439682f},
      {"same timestamps: trend 0",
       ExerciseKind::Kind1,
       trials_of({{4.0f, 0}, {2.0f, 0}}),
       {},
       3.0051284f,
       0.0f,
       0.0f},
      {"now before the newest trial",
       ExerciseKind::Kind0,
       trials_of({{4.0f, -3}}),
       {},
       4.0f,
       0.0f,
       std::nullopt},
  };
  PowerLawExerciseScorer scorer;
  for (const ScorerCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = scorer.score_exercise_trials(c.kind, c.trials, c.deltas, kNow);
    ASSERT_TRUE(result.has_value()) << result.error();
    // Near 5 the tolerance is only about four float steps, so even a small change to the formula
    // or its constants shows up here.
    EXPECT_NEAR(result->score, c.score, 2e-6f);
    EXPECT_NEAR(result->forgetting, c.forgetting, 2e-6f);
    // Must be fatal, because the comparison below dereferences the result's trend whenever the
    // case expects one.
    ASSERT_EQ(result->trend.has_value(), c.trend.has_value());
    if (c.trend) {
      EXPECT_NEAR(*result->trend, *c.trend, 2e-6f);
    }
  }
}

// Deltas of -4 on grades of 1, and of +4 on grades of 5, would push the score past both ends. The
// exact comparisons require it to be clamped to 0 and 5.
TEST(ExerciseScorerTest, ScoreNeverLeavesItsRange) {
  PowerLawExerciseScorer scorer;
  auto low = scorer.score_exercise_trials(ExerciseKind::Kind1, trials_of({{1.0f, 1}, {1.0f, 2}}),
                                          deltas_of({{-4.0f, 1}, {-4.0f, 2}}), kNow);
  ASSERT_TRUE(low.has_value());
  EXPECT_EQ(low->score, 0.0f);
  auto high = scorer.score_exercise_trials(ExerciseKind::Kind1, trials_of({{5.0f, 0}, {5.0f, 1}}),
                                           deltas_of({{4.0f, 0}, {4.0f, 1}}), kNow);
  ASSERT_TRUE(high.has_value());
  EXPECT_EQ(high->score, 5.0f);
}

TEST(ExerciseScorerTest, RejectsTrialsOldestFirst) {
  PowerLawExerciseScorer scorer;
  // The second trial is newer than the first, which breaks the required newest-first order. The
  // scorer must return an error rather than sort the trials itself.
  std::vector<ExerciseTrial> ascending{{kExercise, 3.0f, 1000}, {kExercise, 4.0f, 2000}};
  auto result = scorer.score_exercise_trials(ExerciseKind::Kind0, ascending, {}, kNow);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().display(),
            "Exercise trials not sorted in descending order by timestamp");
}

TEST(ExerciseScorerTest, ExtremeTimestampsSaturate) {
  PowerLawExerciseScorer scorer;
  // The order is valid, but the differences between these timestamps do not fit in 64 bits, so
  // plain subtraction would overflow. Only the range is checked; a NaN score would fail both
  // comparisons.
  std::vector<ExerciseTrial> trials{{kExercise, 5.0f, INT64_MAX}, {kExercise, 5.0f, INT64_MIN}};
  auto result = scorer.score_exercise_trials(ExerciseKind::Kind1, trials, {}, INT64_MIN);
  ASSERT_TRUE(result.has_value());
  EXPECT_GE(result->score, 0.0f);
  EXPECT_LE(result->score, 5.0f);
}

// Takes reward, weight and age in days. The course lists are built with the same unit id, so only
// the argument position tells course from lesson.
std::vector<UnitReward> rewards_of(
    std::initializer_list<std::tuple<float, float, std::int64_t>> r) {
  std::vector<UnitReward> out;
  for (auto [reward, weight, days_ago] : r) {
    out.push_back({UnitId("lesson"), reward, weight, kNow - days_ago * kDay});
  }
  return out;
}

TEST(RewardScorerTest, CombinedRewardDecaysAndMixes) {
  struct Case {
    const char* name;
    std::vector<UnitReward> course, lesson;
    float expected;
  };
  // Value and weight halve every 14 days: after 60 days both are 0.0513, after 61 days 0.0488, and
  // the cut falls between the two. One list gives a weighted mean, (0.8 * 1 - 0.4 * 0.5) / 1.5 =
  // 0.4. Two lists mix as 0.3 course and 0.7 lesson: -0.3 + 0.56 = 0.26.
  const std::vector<Case> cases = {
      {"nothing", {}, {}, 0.0f},
      {"14 days: half value, half weight", {}, rewards_of({{1.0f, 1.0f, 14}}), 0.5f},
      {"60 days still counts", {}, rewards_of({{1.0f, 1.0f, 60}}), 0.051271f},
      {"61 days is cut", {}, rewards_of({{1.0f, 1.0f, 61}}), 0.0f},
      {"course only, all cut", rewards_of({{1.0f, 0.04f, 0}}), {}, 0.0f},
      {"future timestamps count as today", {}, rewards_of({{0.8f, 1.0f, -5}}), 0.8f},
      {"weighted mean of one list", {}, rewards_of({{0.8f, 1.0f, 0}, {-0.4f, 0.5f, 0}}), 0.4f},
      // A list with entries keeps its share even when every entry is cut.
      {"lesson cut, course full", rewards_of({{0.5f, 1.0f, 0}}), rewards_of({{1.0f, 0.01f, 0}}),
       0.15f},
      {"both lists", rewards_of({{-1.0f, 1.0f, 0}}), rewards_of({{0.8f, 1.0f, 0}}), 0.26f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(DecayingRewardScorer::combined_reward_at(c.course, c.lesson, kNow), c.expected,
                1e-5f);
  }
  // Timestamps no calendar can represent count as the epoch: decayed away entirely.
  std::vector<UnitReward> absurd{{UnitId("lesson"), 1.0f, 1.0f, INT64_MAX}};
  // Treated like other future timestamps, this one would count as today and give 1.0 instead of 0.
  EXPECT_EQ(DecayingRewardScorer::combined_reward_at({}, absurd, kNow), 0.0f);
}

TEST(RewardScorerTest, ShouldApplyRewardGuardsRecentStreaks) {
  struct Case {
    const char* name;
    float reward;
    std::vector<ExerciseTrial> trials;
    bool expected;
  };
  // A positive reward is held back after recent weak grades, and a negative one after recent
  // strong grades. The guard covers trials whose newest is five days old but no longer those that
  // start at eight days. A reward of zero passes even with three fresh grades of 1.
  const std::vector<Case> cases = {
      {"two trials", 0.5f, trials_of({{1.0f, 0}, {1.0f, 1}}), false},
      {"recent weak, positive", 0.5f, trials_of({{2.0f, 5}, {2.0f, 6}, {3.0f, 7}}), false},
      {"recent weak, negative", -0.5f, trials_of({{2.0f, 5}, {2.0f, 6}, {3.0f, 7}}), true},
      {"recent strong, negative", -0.5f, trials_of({{4.0f, 1}, {4.0f, 2}, {3.0f, 3}}), false},
      {"recent strong, positive", 0.5f, trials_of({{4.0f, 1}, {4.0f, 2}, {3.0f, 3}}), true},
      {"eight days old", 0.5f, trials_of({{1.0f, 8}, {1.0f, 9}, {1.0f, 10}}), true},
      {"exactly zero", 0.0f, trials_of({{1.0f, 0}, {1.0f, 1}, {1.0f, 2}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecayingRewardScorer::should_apply_reward_at(c.reward, c.trials, kNow), c.expected);
  }
}

}  // namespace
}  // namespace sorvik
