/*
 * Tests exercise batches, relearning and score recording through the engine's public calls. Apart
 * from the shuffle key test, each one builds a small library in a temporary folder, opens an
 * engine on it, grades some exercises and then reads the scheduler's data or the next batch. One
 * test also changes the engine's database files from outside to make single writes fail.
 */
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine_fixture.h"

namespace sorvik {
namespace {

using testing::grade;
using testing::LibraryBuilder;
using testing::TempFolder;

// Runs `sql` on a database file through a connection of its own.
void run_sql(const std::filesystem::path& db, const char* sql) {
  sqlite3* conn = nullptr;
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(sqlite3_open(db.c_str(), &conn), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(conn, sql, nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  // Does nothing for the null pointer left behind when the statement succeeds.
  sqlite3_free(message);
  sqlite3_close(conn);
}

// An exercise that was never handed out has no entry and counts as 0.
std::uint64_t handed_out(const PracticeEngine& engine, std::string_view id) {
  auto counts = engine.scheduler().data().handed_out_counts->read();
  auto it = counts->find(UnitId(id));
  return it == counts->end() ? 0 : it->second;
}

TEST(BatchTest, LowCandidatesComeInCourseChunksOfThree) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), LibraryBuilder()
                                                      .course("a")
                                                      .course("b")
                                                      .lesson("a::l", "a")
                                                      .lesson("b::l", "b")
                                                      .exercises("a::l", 4)
                                                      .exercises("b::l", 2)
                                                      .build());
  std::set<std::string> orders;
  // The chunk order is random, so the checks are repeated and the arrangements collected; the test
  // later wants to see more than one.
  for (int round = 0; round < 40; ++round) {
    auto batch = engine.get_exercise_batch(std::nullopt);
    ASSERT_TRUE(batch.has_value()) << batch.error().display();
    ASSERT_EQ(batch->size(), 6u);
    std::string runs;  // course letter per run of neighbours, with the run's length
    // j moves to the first exercise of another course, and i then jumps there. A batch with
    // courses a, a, a, b, b, a is written as "a3b2a1".
    for (std::size_t i = 0; i < batch->size();) {
      std::size_t j = i;
      while (j < batch->size() && (*batch)[j].course_id == (*batch)[i].course_id) ++j;
      runs += (*batch)[i].course_id.str() + std::to_string(j - i);
      i = j;
    }
    // b's chunk of two is never split; a's four are a chunk of three and one of one.
    EXPECT_TRUE(runs == "a4b2" || runs == "b2a4" || runs == "a3b2a1" || runs == "a1b2a3") << runs;
    orders.insert(runs);
    auto ids = testing::ids_of(*batch);
    // A set of six IDs from a batch of six shows that no exercise was handed out twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 6u);
  }
  EXPECT_GT(orders.size(), 1u);
  // Every batch handed each exercise out once.
  EXPECT_EQ(handed_out(engine, "a::l::e0"), 40u);
  EXPECT_EQ(handed_out(engine, "b::l::e1"), 40u);
}

TEST(BatchTest, ShuffleKeysSendWeakChunksTowardsTheEnd) {
  // Only the scores are set, as they are what the key is expected to depend on.
  auto chunk_of = [](std::initializer_list<float> scores) {
    std::vector<Candidate> chunk;
    for (float s : scores) {
      Candidate c;
      c.score = s;
      chunk.push_back(c);
    }
    return chunk;
  };
  EXPECT_EQ(shuffle_key(std::vector<Candidate>{}), 0.0f);
  // This chunk has the higher top score, 2.0 against 1.5, but the lower mean, 1.0 against 1.25. A
  // key based on the best score would therefore fail the checks below.
  const auto weak = chunk_of({0.0f, 2.0f, 1.0f});  // mean 1.0
  const auto strong = chunk_of({1.0f, 1.5f});
  // The minima start high and the maxima low, so that the draws themselves decide the final
  // values.
  float weak_min = 1.0f, weak_max = 0.0f, strong_min = 1.0f, strong_max = 0.0f;
  for (int i = 0; i < 5000; ++i) {
    const float w = shuffle_key(weak), s = shuffle_key(strong);
    weak_min = std::min(weak_min, w);
    weak_max = std::max(weak_max, w);
    strong_min = std::min(strong_min, s);
    strong_max = std::max(strong_max, s);
  }
  EXPECT_GE(weak_min, 0.2f);
  EXPECT_LT(weak_max, 1.0f);
  EXPECT_GE(strong_min, 0.0f);
  EXPECT_LT(strong_max, 0.8f);
  // These two checks show that the draws reach the ends of their ranges. If keys are spread evenly
  // over a width of 0.8, one draw misses a band of 0.01 with probability 0.9875, and 5000 misses
  // in a row are practically impossible.
  EXPECT_LT(weak_min, 0.21f);
  EXPECT_GT(strong_max, 0.79f);
}

TEST(BatchTest, EmptyLibraryGivesAnEmptyBatch) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), LibraryBuilder().build());
  auto batch = engine.get_exercise_batch(std::nullopt);
  ASSERT_TRUE(batch.has_value());
  // Having nothing to practise is a success with no exercises, not an error.
  EXPECT_TRUE(batch->empty());
}

// The ghost exercise belongs to the lesson but has no manifest. The two complete exercises beside
// it don't save the batch.
TEST(BatchTest, MissingManifestFailsTheBatchAndCountsNothing) {
  TempFolder root;
  auto engine = testing::open_engine(
      root.path(), LibraryBuilder()
                       .course("c")
                       .lesson("c::l", "c")
                       .exercises("c::l", 2)
                       .exercise("c::l::ghost", "c::l", ExerciseKind::Kind1, false)
                       .build());
  auto batch = engine.get_exercise_batch(std::nullopt);
  ASSERT_FALSE(batch.has_value());
  EXPECT_EQ(Error::from_kind(batch.error()).display(),
            "cannot retrieve exercise batch: missing manifest for exercise with ID c::l::ghost");
  // A failed batch hands nothing out, so even an exercise with a manifest keeps a count of zero.
  EXPECT_EQ(handed_out(engine, "c::l::e0"), 0u);
}

TEST(RelearnTest, FailedExercisesReturnOnceAndLeaveWhenRelearned) {
  TempFolder root;
  auto engine = testing::open_engine(
      root.path(), LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 3).build());
  // The IDs are copied into a set of strings, so the comparisons below don't depend on their
  // order.
  auto relearn = [&] {
    auto ids = engine.scheduler().relearn_ids();
    std::set<std::string> out;
    for (UnitId id : ids) out.insert(id.str());
    return out;
  };
  grade(engine, "c::l::e0", 1);  // "2"
  grade(engine, "c::l::e1", 0);  // "1"
  grade(engine, "c::l::e2", 2);  // "3"
  // The grades "1" and "2" put an exercise into the set, while "3" doesn't.
  EXPECT_EQ(relearn(), (std::set<std::string>{"c::l::e0", "c::l::e1"}));
  // Selected and sampled at once: in the batch only once.
  auto batch = engine.get_exercise_batch(std::nullopt);
  ASSERT_TRUE(batch.has_value());
  auto ids = testing::ids_of(*batch);
  // Batch order is random, so the IDs are sorted before the comparison. A duplicate would still
  // show up as a fourth element.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"c::l::e0", "c::l::e1", "c::l::e2"}));

  // A "3" is enough to take the exercise out again.
  grade(engine, "c::l::e0", 2);
  EXPECT_EQ(relearn(), std::set<std::string>{"c::l::e1"});

  // Ids without an exercise record never enter the set.
  grade(engine, "ghost", 0);
  grade(engine, "", 0);
  EXPECT_EQ(relearn(), std::set<std::string>{"c::l::e1"});

  // A mastered course takes its exercises out at the next batch.
  ASSERT_TRUE(engine.add_to_blacklist(UnitId("c")).has_value());
  // The set is cleaned while a batch is made, so the batch has to be requested before the set is
  // read again.
  auto after = engine.get_exercise_batch(std::nullopt);
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(after->empty());
  EXPECT_TRUE(relearn().empty());
}

TEST(RelearnTest, SampleIsCappedByTheRelearnFraction) {
  TempFolder root;
  auto engine = testing::open_engine(
      root.path(), LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 8).build());
  // All eight exercises fail, which is more than the cap of five, so the cap and not the supply
  // limits the sample.
  for (int i = 0; i < 8; ++i) grade(engine, "c::l::e" + std::to_string(i), 0);
  std::set<std::string> seen;
  for (int round = 0; round < 30; ++round) {
    // Sampling leaves the set as it is, since every round still finds five exercises.
    auto sample = engine.scheduler().sample_relearn();
    EXPECT_EQ(sample.size(), 5u);  // 50 * 0.1
    EXPECT_EQ(std::set<UnitId>(sample.begin(), sample.end()).size(), 5u);
    for (UnitId id : sample) seen.insert(id.str());
  }
  // Each sample leaves three exercises out, so seeing all eight shows that the choice varies
  // between rounds.
  EXPECT_EQ(seen.size(), 8u);
}

TEST(ScoreExerciseTest, DeltasFollowTheEstimateBeforeEachAnswer) {
  TempFolder root;
  auto engine = testing::open_engine(
      root.path(), LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 1).build());
  const UnitId e("c::l::e0");
  const auto& data = engine.scheduler().data();
  // One base time for all answers, so that the timestamps can be compared exactly.
  const std::int64_t t = testing::soon();
  grade(engine, "c::l::e0", 2, 1, t);
  // The first answer has no earlier estimate to differ from, so it stores a trial but no delta.
  EXPECT_TRUE(data.practice_deltas->read()->get_deltas(e, 10)->empty());
  EXPECT_EQ(data.practice_stats->read()->get_scores(e, 10)->size(), 1u);

  // Read before the second grade, because the delta is measured against the estimate as it stood
  // then.
  auto before = engine.get_unit_score(e);
  ASSERT_TRUE(before.has_value() && before->has_value());
  EXPECT_EQ(**before, 3.0f);
  grade(engine, "c::l::e0", 4, 1, t + 10);
  auto deltas = data.practice_deltas->read()->get_deltas(e, 10);
  ASSERT_EQ(deltas->size(), 1u);
  // Grade index 4 is the score 5, so with an estimate of 3.0 the delta is 2.0.
  EXPECT_EQ((*deltas)[0].delta, 5.0f - **before);
  EXPECT_EQ((*deltas)[0].timestamp, t + 10);
  // The cached score was dropped: the new estimate includes the second answer.
  auto after = engine.get_unit_score(e);
  ASSERT_TRUE(after.has_value() && after->has_value());
  EXPECT_GT(**after, 3.0f);

  // Answer counters: one failure-free pair so far, then one failure.
  grade(engine, "c::l::e0", 0, 1, t + 20);
  // The answers were 3, 5 and 1: two successes out of three.
  EXPECT_FLOAT_EQ(engine.scheduler().success_ratio(), 2.0f / 3.0f);
}

TEST(ScoreExerciseTest, PracticeStateStartsEmptyAtEveryOpening) {
  TempFolder root;
  // Builds the same library for both openings, so any difference comes from what the engine keeps.
  auto library = [] {
    return LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 2).build();
  };
  {
    // The inner scope destroys the first engine before the second one opens the same folder.
    auto engine = testing::open_engine(root.path(), library());
    ASSERT_TRUE(engine.get_exercise_batch(std::nullopt).has_value());
    grade(engine, "c::l::e0", 0);
    ASSERT_EQ(handed_out(engine, "c::l::e0"), 1u);
  }
  auto engine = testing::open_engine(root.path(), library());
  EXPECT_EQ(handed_out(engine, "c::l::e0"), 0u);
  // With nothing counted yet the ratio is 1.0; the failed answer given before would have lowered
  // it.
  EXPECT_EQ(engine.scheduler().success_ratio(), 1.0f);
  EXPECT_TRUE(engine.scheduler().relearn_ids().empty());
  // The history itself is kept on disk.
  EXPECT_EQ(engine.get_unit_score(UnitId("c::l::e0")).value(), 1.0f);
}

TEST(ScoreExerciseTest, UnknownIdIsStillRecorded) {
  TempFolder root;
  auto engine = testing::open_engine(
      root.path(), LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 1).build());
  grade(engine, "ghost", 4);
  // The trial is stored under the ID as given, although the library has no such exercise.
  EXPECT_EQ(
      engine.scheduler().data().practice_stats->read()->get_scores(UnitId("ghost"), 5)->size(), 1u);
  EXPECT_EQ(engine.scheduler().success_ratio(), 1.0f);
}

// Lessons a -> b -> d: a good grade in b rewards a, a bad one rewards d (without encompassed
// data the dependencies and dependents stand in with weight 1.0).
SerializedCourseLibrary rewarded_library() {
  return LibraryBuilder()
      .course("c")
      .lesson("c::a", "c")
      .lesson("c::b", "c", {"c::a"})
      .lesson("c::d", "c", {"c::b"})
      .exercises("c::a", 1)
      .exercises("c::b", 1)
      .exercises("c::d", 1)
      .build();
}

// Makes one store at a time refuse inserts and checks what the second answer leaves behind. Writes
// made before the failing store stay, and the steps after it don't happen.
TEST(ScoreExerciseTest, FailingStoreStopsTheRecording) {
  struct Case {
    const char* name;
    const char* db;
    const char* sql;
    const char* message;
    std::size_t deltas, trials;  // stored after the failing second answer
    bool relearn_updated;
  };
  // The expected numbers show the order of the steps. If the deltas fail, only the first trial
  // exists. If the trials fail, the new delta is already stored. If the rewards fail, the delta,
  // both trials, the relearn set and the answer counters are all updated.
  const std::vector<Case> cases = {
      {"deltas", "practice_deltas.db",
       "CREATE TRIGGER no BEFORE INSERT ON practice_deltas BEGIN SELECT RAISE(ABORT, 'full'); END;",
       "cannot score exercise: cannot record deltas: ", 0, 1, false},
      {"trials", "practice_stats.db",
       "CREATE TRIGGER no BEFORE INSERT ON practice_stats BEGIN SELECT RAISE(ABORT, 'full'); END;",
       "cannot score exercise: cannot record scores: ", 1, 1, false},
      {"rewards", "practice_rewards.db",
       "CREATE TRIGGER no BEFORE INSERT ON practice_rewards BEGIN SELECT RAISE(ABORT, 'full'); "
       "END;",
       "cannot score exercise: cannot record rewards: ", 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    // A new folder per case keeps the trigger of one case out of the next.
    auto engine = testing::open_engine(root.path(), rewarded_library());
    const UnitId e("c::b::e0");
    const auto& data = engine.scheduler().data();
    const std::int64_t t = testing::soon();
    grade(engine, "c::b::e0", 4, 1, t);  // the first answer writes no delta
    // Installed after the first answer, so that one is stored normally and gives the second an
    // estimate to differ from.
    run_sql(root.path() / ".sorvik" / c.db, c.sql);
    // Called directly because the returned error is examined. The lowest score makes the answer a
    // failure, which would enter the relearn set and send a reward to c::d.
    auto failed = engine.score_exercise(e, MasteryScore{0}, t + 100);
    ASSERT_FALSE(failed.has_value());
    const std::string shown = Error::from_kind(failed.error()).display();
    // Only the beginning is compared; the rest of the message comes from the database error.
    EXPECT_EQ(shown.substr(0, std::strlen(c.message)), c.message) << shown;
    EXPECT_EQ(data.practice_deltas->read()->get_deltas(e, 10)->size(), c.deltas);
    EXPECT_EQ(data.practice_stats->read()->get_scores(e, 10)->size(), c.trials);
    EXPECT_TRUE(data.practice_rewards->read()->get_rewards(UnitId("c::d"), 10)->empty());
    EXPECT_EQ(engine.scheduler().relearn_ids().size(), c.relearn_updated ? 1u : 0u);
    // One success and one failure give 0.5. If the recording stops earlier, only the first success
    // counts and the ratio stays 1.0.
    EXPECT_FLOAT_EQ(engine.scheduler().success_ratio(), c.relearn_updated ? 0.5f : 1.0f);
  }
}

TEST(ScoreExerciseTest, RewardsReachPrerequisitesAndRepeatsAreSkipped) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), rewarded_library());
  const auto& data = engine.scheduler().data();
  const std::int64_t t = testing::soon();
  grade(engine, "c::b::e0", 4, 1, t);
  // Exercise and reward belong to different units: the grade is given in lesson b and the reward
  // is looked up under lesson a, its dependency.
  auto rewards = data.practice_rewards->read()->get_rewards(UnitId("c::a"), 10);
  ASSERT_TRUE(rewards.has_value());
  ASSERT_EQ(rewards->size(), 1u);
  EXPECT_FLOAT_EQ((*rewards)[0].reward, 0.8f);
  EXPECT_EQ((*rewards)[0].timestamp, t);
  grade(engine, "c::b::e0", 4, 1, t);  // the same reward again: a near duplicate
  EXPECT_EQ(data.practice_rewards->read()->get_rewards(UnitId("c::a"), 10)->size(), 1u);
  // Skipping applies to the reward alone. The repeated answer is still stored as a second trial,
  // even with the same timestamp.
  EXPECT_EQ(data.practice_stats->read()->get_scores(UnitId("c::b::e0"), 10)->size(), 2u);
}

}  // namespace
}  // namespace sorvik
