/*
 * Checks the text and structure of the engine's typed errors. A typed error stores its fields and
 * a cause; Error::from_kind wraps it in the general Error, from which kind<T>() recovers the type
 * and cause() goes one step down. The tests compare display(), which shows just the outermost
 * message of the cause, debug(), which names the variant and its fields, and the accessors.
 * Wrapping must not lose the deeper causes, even though display() leaves them out.
 */
#include "sorvik/engine_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorvik {
namespace {

// A cause with two context layers over a message: only the top layer may show.
Error layered_cause() { return Error("disk I/O error").context("step one").context("top layer"); }

struct DisplayCase {
  std::string name;
  Error error;
  std::string display;
};

TEST(EngineErrorsTest, DisplaysShowTheirSubjectAndOnlyTheCauseOutermostMessage) {
  const UnitId unit("math::algebra");
  // The rows with layered_cause() would show step one or disk I/O error if the display printed the
  // whole chain; the others need only a plain message. Prefixes are shown raw: an empty one leaves
  // two spaces in a row, and a quote inside one is not escaped.
  std::vector<DisplayCase> cases{
      {"blacklist add", Error::from_kind(BlacklistError::add_unit(unit, layered_cause())),
       "cannot add unit math::algebra to the blacklist: top layer"},
      {"blacklist entries", Error::from_kind(BlacklistError::get_entries(layered_cause())),
       "cannot get entries from the blacklist: top layer"},
      {"blacklist prefix",
       Error::from_kind(BlacklistError::remove_prefix("math::", layered_cause())),
       "cannot remove entries with prefix math:: from the blacklist: top layer"},
      {"blacklist empty prefix", Error::from_kind(BlacklistError::remove_prefix("", Error("x"))),
       "cannot remove entries with prefix  from the blacklist: x"},
      {"blacklist remove", Error::from_kind(BlacklistError::remove_unit(unit, Error("x"))),
       "cannot remove unit math::algebra from the blacklist: x"},
      {"review add", Error::from_kind(ReviewListError::add_unit(unit, Error("x"))),
       "cannot add unit math::algebra to the review list: x"},
      {"review entries", Error::from_kind(ReviewListError::get_entries(Error("x"))),
       "cannot retrieve the entries from the review list: x"},
      {"review remove", Error::from_kind(ReviewListError::remove_unit(unit, Error("x"))),
       "cannot remove unit math::algebra from the review list: x"},
      {"stats get", Error::from_kind(PracticeStatsError::get_scores(unit, Error("x"))),
       "cannot get scores for unit math::algebra: x"},
      {"stats record", Error::from_kind(PracticeStatsError::record_score(Error("x"))),
       "cannot record scores: x"},
      {"stats trim", Error::from_kind(PracticeStatsError::trim_scores(Error("x"))),
       "cannot trim scores: x"},
      {"stats prefix", Error::from_kind(PracticeStatsError::remove_prefix("a\"b", Error("x"))),
       "cannot remove scores from units matching prefix a\"b: x"},
      {"deltas get", Error::from_kind(PracticeDeltasError::get_deltas(unit, Error("x"))),
       "cannot get deltas for unit math::algebra: x"},
      {"deltas record", Error::from_kind(PracticeDeltasError::record_delta(Error("x"))),
       "cannot record deltas: x"},
      {"deltas trim", Error::from_kind(PracticeDeltasError::trim_deltas(Error("x"))),
       "cannot trim deltas: x"},
      {"deltas prefix", Error::from_kind(PracticeDeltasError::remove_prefix("m", Error("x"))),
       "cannot remove deltas from units matching prefix m: x"},
      {"rewards get", Error::from_kind(PracticeRewardsError::get_rewards(unit, Error("x"))),
       "cannot get rewards for unit math::algebra: x"},
      {"rewards record", Error::from_kind(PracticeRewardsError::record_rewards(Error("x"))),
       "cannot record rewards: x"},
      {"rewards trim", Error::from_kind(PracticeRewardsError::trim_reward(Error("x"))),
       "cannot trim rewards: x"},
      {"rewards prefix", Error::from_kind(PracticeRewardsError::remove_prefix("m", Error("x"))),
       "cannot remove rewards from units matching prefix m: x"},
      {"batch", Error::from_kind(SchedulerError::get_exercise_batch(Error("x"))),
       "cannot retrieve exercise batch: x"},
      {"score", Error::from_kind(SchedulerError::score_exercise(Error("x"))),
       "cannot score exercise: x"},
      {"unit score", Error::from_kind(SchedulerError::get_unit_score(unit, Error("x"))),
       "cannot get score for unit math::algebra: x"},
      {"prefs get", Error::from_kind(PreferencesStoreError::get_user_preferences(Error("x"))),
       "cannot get user preferences: x"},
      {"prefs set", Error::from_kind(PreferencesStoreError::set_user_preferences(Error("x"))),
       "cannot set user preferences: x"},
  };
  // EXPECT keeps the loop going, so one run reports every message that differs.
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.display(), c.display) << c.name;
  }
}

TEST(EngineErrorsTest, NestedKindsKeepIdentityAndTheDeeperChainStaysReachable) {
  Error store = Error::from_kind(PracticeStatsError::record_score(layered_cause()));
  Error outer = Error::from_kind(SchedulerError::score_exercise(store));

  // The outermost message of the cause is the full display of the store error, which ends in its
  // own cause's top layer. Three levels therefore appear, while step one and disk I/O error stay
  // out.
  EXPECT_EQ(outer.display(), "cannot score exercise: cannot record scores: top layer");
  // kind<T>() returns a pointer; ASSERT stops the test on null because the next line dereferences
  // it.
  ASSERT_NE(outer.kind<SchedulerError>(), nullptr);
  EXPECT_EQ(outer.kind<SchedulerError>()->variant(), SchedulerError::Variant::ScoreExercise);

  // Each cause() call goes down one level: from the scheduler error to the store error, and from
  // that to the layered cause.
  const Error* inner = outer.cause();
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(inner->kind<PracticeStatsError>(), nullptr);
  EXPECT_EQ(inner->kind<PracticeStatsError>()->variant(), PracticeStatsError::Variant::RecordScore);
  ASSERT_NE(inner->cause(), nullptr);
  // Contexts are listed in the order they were added, so the last entry is the one display()
  // shows. The message disk I/O error is not among them.
  EXPECT_EQ(inner->cause()->contexts(), (std::vector<std::string>{"step one", "top layer"}));
}

TEST(EngineErrorsTest, DebugNamesTheVariantAndItsFieldsInOrder) {
  // Unlike display(), debug() puts IDs, prefixes and the cause's message in quotes, so even an
  // empty prefix stays visible.
  EXPECT_EQ(BlacklistError::add_unit(UnitId("a::b"), Error("boom")).debug(),
            R"(AddUnit("a::b", "boom"))");
  EXPECT_EQ(PracticeRewardsError::trim_reward(Error("boom")).debug(), R"(TrimReward("boom"))");
  EXPECT_EQ(PracticeDeltasError::remove_prefix("", Error("boom")).debug(),
            R"(RemovePrefix("", "boom"))");
  // The unit type comes first and is printed as a bare name, without quotes.
  EXPECT_EQ(
      UnitGraphError::add_dependencies(UnitType::Lesson, UnitId("c::l"), Error("boom")).debug(),
      R"(AddDependencies(Lesson, "c::l", "boom"))");
}

TEST(EngineErrorsTest, FieldsAreReadable) {
  auto e = UnitGraphError::add_graph_unit(UnitType::Exercise, UnitId("c::l::e"), Error("m"));
  EXPECT_EQ(e.variant(), UnitGraphError::Variant::AddGraphUnit);
  EXPECT_EQ(e.unit_type(), UnitType::Exercise);
  EXPECT_EQ(e.unit_id(), UnitId("c::l::e"));
  EXPECT_EQ(e.cause().display(), "m");
  // Compares addresses: source() must point at the stored cause itself, not at a copy, so the
  // pointer is valid only as long as e is.
  EXPECT_EQ(e.source(), &e.cause());

  auto p = BlacklistError::remove_prefix("x::", Error("m"));
  EXPECT_EQ(p.prefix(), "x::");
  // A prefix error concerns no single unit, so its optional unit ID stays empty; test it before
  // reading it.
  EXPECT_FALSE(p.unit_id().has_value());
}

}  // namespace
}  // namespace sorvik
