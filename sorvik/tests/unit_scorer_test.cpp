#include "engine_fixture.h"

namespace sorvik {
namespace {

using testing::grade;
using testing::LibraryBuilder;
using testing::TempFolder;

std::optional<float> score_of(const PracticeEngine& engine, std::string_view unit) {
  auto score = engine.get_unit_score(UnitId(unit));
  EXPECT_TRUE(score.has_value()) << Error::from_kind(score.error()).display();
  return score.value_or(std::nullopt);
}

// Course c: lesson l with exercises e0..e2, lesson m with e0; course d: lesson n with e0.
SerializedCourseLibrary two_courses() {
  return LibraryBuilder()
      .course("c")
      .course("d")
      .lesson("c::l", "c")
      .lesson("c::m", "c")
      .lesson("d::n", "d")
      .exercises("c::l", 3)
      .exercises("c::m", 1)
      .exercises("d::n", 1)
      .build();
}

TEST(UnitScorerTest, ScoresAverageUpTheTree) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), two_courses());
  UnitScorer& scorer = engine.scheduler().unit_scorer();
  // No trials: a score of 0 (present), no trials, full forgetting, no trend.
  EXPECT_EQ(score_of(engine, "c::l::e0"), 0.0f);
  EXPECT_EQ(scorer.num_trials(UnitId("c::l::e0")).value(), 0u);
  EXPECT_EQ(scorer.forgetting(UnitId("c::l::e0")).value(), 1.0f);
  EXPECT_EQ(scorer.trend(UnitId("c::l::e0")).value(), std::nullopt);

  grade(engine, "c::l::e0", 4);     // 5.0
  grade(engine, "c::l::e1", 1);     // 2.0
  grade(engine, "c::m::e0", 2, 2);  // 3.0 twice
  EXPECT_EQ(score_of(engine, "c::l"), 7.0f / 3.0f);
  EXPECT_EQ(score_of(engine, "c"), (7.0f / 3.0f + 3.0f) / 2.0f);
  EXPECT_EQ(scorer.average_trials(UnitId("c::l")), 2.0f / 3.0f);
  EXPECT_EQ(scorer.average_trials(UnitId("c")), (2.0f / 3.0f + 2.0f) / 2.0f);
  EXPECT_EQ(scorer.average_trials(UnitId("c::l::e0")), std::nullopt);

  auto unknown = engine.get_unit_score(UnitId("nowhere"));
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(Error::from_kind(unknown.error()).display(),
            "cannot get score for unit nowhere: missing unit type for unit with ID nowhere");
}

TEST(UnitScorerTest, MasteredUnitsHaveNoScore) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), two_courses());
  grade(engine, "c::l::e0", 3);
  grade(engine, "c::m::e0", 3);
  grade(engine, "d::n::e0", 3);
  ASSERT_EQ(score_of(engine, "c::l"), 4.0f / 3.0f);
  auto mark = [&](std::string_view unit) {
    ASSERT_TRUE(engine.add_to_blacklist(UnitId(unit)).has_value());
  };
  // Mastered exercises leave the lesson's mean; marking drops the stale cached values.
  mark("c::l::e1");
  mark("c::l::e2");
  EXPECT_EQ(score_of(engine, "c::l"), 4.0f);
  EXPECT_EQ(score_of(engine, "c"), 4.0f);
  // A lesson whose exercises are all mastered has no score; the course leaves it out.
  mark("c::m::e0");
  EXPECT_EQ(score_of(engine, "c::m"), std::nullopt);
  EXPECT_EQ(score_of(engine, "c"), 4.0f);
  // A mastered lesson or course has no score even though its exercises have.
  mark("c::l");
  EXPECT_EQ(score_of(engine, "c::l"), std::nullopt);
  EXPECT_EQ(score_of(engine, "c"), std::nullopt);
  EXPECT_EQ(score_of(engine, "c::l::e0"), 4.0f);
  mark("d");
  EXPECT_EQ(score_of(engine, "d"), std::nullopt);
  EXPECT_EQ(score_of(engine, "d::n"), 4.0f);
  ASSERT_TRUE(engine.remove_from_blacklist(UnitId("c::l")).has_value());
  EXPECT_EQ(score_of(engine, "c::l"), 4.0f);
  EXPECT_EQ(engine.is_blacklisted(UnitId("d")), true);
}

TEST(UnitScorerTest, InvalidationIsTargeted) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), two_courses());
  const auto& data = engine.scheduler().data();
  EXPECT_EQ(score_of(engine, "c::l"), 0.0f);  // caches e0, e1, e2, l
  EXPECT_EQ(score_of(engine, "d::n"), 0.0f);
  // A trial written behind the engine's back stays unseen while e1 is cached.
  const ExerciseTrial hidden{UnitId("c::l::e1"), 5.0f, testing::soon()};
  ASSERT_TRUE(
      data.practice_stats->write()->record_exercise_score(std::span(&hidden, 1)).has_value());
  grade(engine, "c::l::e0", 2);  // 3.0: drops e0, l and c, nothing else
  EXPECT_EQ(score_of(engine, "c::l::e1"), 0.0f);
  EXPECT_EQ(score_of(engine, "c::l"), 1.0f);
  // Dropping the course drops everything below it.
  engine.scheduler().unit_scorer().invalidate_cached_scores(UnitId("c"));
  EXPECT_EQ(score_of(engine, "c::l::e1"), 5.0f);
  EXPECT_EQ(score_of(engine, "c::l"), 8.0f / 3.0f);
}

TEST(UnitScorerTest, RewardsAdjustOnlyWhenTheHistoryAllows) {
  // Exercise e of lesson l (course c) with three recent weak answers; lesson r holds rewards.
  struct Case {
    const char* name;
    float reward;
    float expected;
  };
  const std::vector<Case> cases = {
      {"positive reward after a weak streak: ignored", 0.8f, 2.0f},
      {"negative reward: applied", -0.5f, 1.5f},
      {"a score pushed below zero is clamped", -3.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    auto engine = testing::open_engine(
        root.path(), LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 1).build());
    const auto& data = engine.scheduler().data();
    const std::int64_t t = testing::soon();
    grade(engine, "c::l::e0", 1, 3, t);  // 2.0 three times, deltas 0
    const UnitReward reward{UnitId("c::l"), c.reward, 1.0f, t};
    ASSERT_TRUE(data.practice_rewards->write()->record_rewards(std::span(&reward, 1)).has_value());
    engine.scheduler().unit_scorer().invalidate_cached_scores(UnitId("c::l::e0"));
    EXPECT_FLOAT_EQ(score_of(engine, "c::l::e0").value_or(-1.0f), c.expected);
  }
}

// The scorers read the scheduler's clock: with the clock set to the moment of the answers, they
// are as fresh as at that moment, however long ago it was.
TEST(UnitScorerTest, ScoresAndRewardsReadTheSchedulersClock) {
  TempFolder root;
  auto engine = testing::open_engine(
      root.path(), LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 1).build());
  Scheduler& scheduler = engine.scheduler();
  const std::int64_t t = 1'000'000'000;  // September 2001
  scheduler.set_clock_override(t);
  grade(engine, "c::l::e0", 1, 3, t);  // 2.0 three times, deltas 0
  const UnitReward reward{UnitId("c::l"), -0.5f, 1.0f, t};
  ASSERT_TRUE(scheduler.data()
                  .practice_rewards->write()
                  ->record_rewards(std::span(&reward, 1))
                  .has_value());
  scheduler.unit_scorer().invalidate_cached_scores(UnitId("c::l::e0"));
  // Age zero: the grade itself, with the undecayed reward applied.
  EXPECT_FLOAT_EQ(score_of(engine, "c::l::e0").value_or(-1.0f), 1.5f);

  scheduler.set_clock_override(std::nullopt);
  scheduler.unit_scorer().invalidate_cached_scores(UnitId("c::l::e0"));
  EXPECT_LT(score_of(engine, "c::l::e0").value_or(5.0f), 1.5f);
}

}  // namespace
}  // namespace sorvik
