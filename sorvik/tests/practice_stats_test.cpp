/*
 * Exercises a store of exercise trials over a real SQLite file: recording, reading back newest
 * first, trimming, and opening files whose schema is behind. Trials go in and out through the
 * store, while RawDb inspects or alters the same file from outside. Failure is handled in two ways
 * that must not be mixed up: a failed record undoes all it did, whereas a failed trim keeps the
 * deletions already made.
 */
#include "sorvik/practice_stats.h"

#include <gtest/gtest.h>

#include <vector>

#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using testing::RawDb;
using testing::TempFolder;

class PracticeStatsTest : public ::testing::Test {
 protected:
  // Opening happens here and not in a constructor because ASSERT has to return from a void
  // function. After such a failure the test body is skipped, so `store()` is not called on an
  // empty optional.
  void SetUp() override {
    auto opened = PracticeStatsStore::open(path_);
    ASSERT_TRUE(opened) << opened.error();
    store_.emplace(std::move(*opened));
  }
  PracticeStatsStore& store() { return *store_; }

  TempFolder dir_;
  std::filesystem::path path_ = dir_ / "practice_stats.db";
  std::optional<PracticeStatsStore> store_;
};

TEST_F(PracticeStatsTest, RecordsAndReadsNewestFirst) {
  const UnitId a("a::b::c"), b("a::b::d");
  const std::vector<ExerciseTrial> first{{a, 4.0f, 100}, {b, 0.1f, 150}, {a, 2.0f, 300}};
  ASSERT_TRUE(store().record_exercise_score(first));
  const std::vector<ExerciseTrial> second{{a, 5.0f, 200}, {a, 3.0f, 200}};
  ASSERT_TRUE(store().record_exercise_score(second));

  // `a` has trials at 100, 200, 200 and 300 from two calls, and a limit of 3 cuts off the one at
  // 100. The order of the two at 200 is left open, so only their timestamps are compared.
  auto trials = store().get_scores(a, 3);
  ASSERT_TRUE(trials);
  ASSERT_EQ(trials->size(), 3u);
  EXPECT_EQ((*trials)[0], (ExerciseTrial{a, 2.0f, 300}));
  EXPECT_EQ((*trials)[1].timestamp, 200);  // both trials of one timestamp are kept
  EXPECT_EQ((*trials)[2].timestamp, 200);
  EXPECT_EQ(store().get_scores(a, 20)->back(), (ExerciseTrial{a, 4.0f, 100}));
  EXPECT_EQ(*store().get_scores(b, 20), (std::vector<ExerciseTrial>{{b, 0.1f, 150}}));
  EXPECT_TRUE(store().get_scores(a, 0)->empty());
  EXPECT_TRUE(store().get_scores(UnitId("never::seen"), 20)->empty());

  RawDb raw(path_);
  EXPECT_EQ(raw.count("uids"), 2);  // the second record reused the key of `a`
  // The type is checked along with the value because 4.0 must be stored as a floating value, not
  // as an integer or text.
  EXPECT_EQ(raw.rows("SELECT typeof(score), score FROM practice_stats WHERE timestamp = 100"),
            std::vector<std::string>{"real|4.0"});
}

TEST_F(PracticeStatsTest, FailingRecordLeavesTheFileUnchanged) {
  const UnitId known("a::b::c"), fresh("x::y::z");
  ASSERT_TRUE(store().record_exercise_score(std::vector<ExerciseTrial>{{known, 3.0f, 1}}));
  RawDb raw(path_);
  raw.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON practice_stats WHEN NEW.timestamp = 13 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

  // The trial at 13 comes last, so two trials and a new uid for `fresh` are already inserted when
  // the trigger refuses it. ABORT by itself would leave those in an open transaction; the store's
  // own rollback brings the file back to the one earlier row.
  const std::vector<ExerciseTrial> trials{{fresh, 4.0f, 11}, {known, 5.0f, 12}, {fresh, 1.0f, 13}};
  auto failed = store().record_exercise_score(trials);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().variant(), PracticeStatsError::Variant::RecordScore);
  EXPECT_EQ(failed.error().display(), "cannot record scores: refused");
  EXPECT_EQ(raw.count("practice_stats"), 1);
  EXPECT_EQ(raw.rows("SELECT unit_id FROM uids"), std::vector<std::string>{"a::b::c"});

  // The connection is usable again: no transaction was left open.
  raw.exec("DROP TRIGGER refuse;");
  ASSERT_TRUE(store().record_exercise_score(trials));
  // The one row from before plus the three retried.
  EXPECT_EQ(raw.count("practice_stats"), 4);
}

TEST_F(PracticeStatsTest, UnreadableRowFailsWithTheRowsContext) {
  const UnitId a("a::b::c");
  ASSERT_TRUE(store().record_exercise_score(std::vector<ExerciseTrial>{{a, 3.0f, 1}}));
  // SQLite cannot turn 'three' into a number, so the REAL column keeps it as text, which the store
  // then refuses to read as a score.
  RawDb(path_).exec("UPDATE practice_stats SET score = 'three';");
  auto failed = store().get_scores(a, 5);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().variant(), PracticeStatsError::Variant::GetScores);
  // The error carries the unit as a value, so a caller need not parse it out of the message.
  EXPECT_EQ(failed.error().unit_id(), a);
  EXPECT_EQ(failed.error().display(),
            "cannot get scores for unit a::b::c: failed to retrieve scores from practice stats DB");
}

TEST_F(PracticeStatsTest, TrimKeepsTheNewestTimestampsPerUnit) {
  const UnitId a("a"), b("b"), c("c");
  const std::vector<ExerciseTrial> trials{
      {a, 1.0f, 1}, {a, 2.0f, 2}, {a, 3.0f, 2}, {a, 4.0f, 3},  // a tie at the boundary
      {b, 1.0f, 1}, {b, 2.0f, 5},                              // fewer than the count
      {c, 1.0f, 1}, {c, 2.0f, 2}, {c, 3.0f, 4}, {c, 4.0f, 6}};
  ASSERT_TRUE(store().record_exercise_score(trials));
  // The count applies to the cut-off timestamp, not to the number of rows. For `a` the second
  // newest is 2 and both rows there stay, so three survive a trim to 2. For `c` the cut falls at 4
  // and removes the trials at 1 and 2.
  ASSERT_TRUE(store().trim_scores(2));
  auto timestamps = [&](UnitId id) {
    std::vector<std::int64_t> out;
    auto trials = store().get_scores(id, 20);
    for (const auto& t : *trials) out.push_back(t.timestamp);
    return out;
  };
  EXPECT_EQ(timestamps(a), (std::vector<std::int64_t>{3, 2, 2}));
  EXPECT_EQ(timestamps(b), (std::vector<std::int64_t>{5, 1}));
  EXPECT_EQ(timestamps(c), (std::vector<std::int64_t>{6, 4}));

  ASSERT_TRUE(store().trim_scores(0));
  RawDb raw(path_);
  EXPECT_EQ(raw.count("practice_stats"), 0);
  // Trimming to 0 removes the trials but leaves the keys of the units in place.
  EXPECT_EQ(raw.count("uids"), 3);
}

TEST_F(PracticeStatsTest, FailedTrimKeepsEarlierDeletions) {
  const UnitId a("a"), b("b"), c("c");
  ASSERT_TRUE(store().record_exercise_score(
      std::vector<ExerciseTrial>{{a, 1.0f, 1}, {b, 1.0f, 1}, {c, 1.0f, 1}}));
  RawDb raw(path_);
  // In an empty table SQLite hands out the keys 1, 2 and 3 in insertion order, so 2 is `b`. Units
  // are trimmed one after another by key, without a common transaction: `a` is done, `b` fails and
  // `c` is not reached.
  raw.exec(
      "CREATE TRIGGER keep BEFORE DELETE ON practice_stats WHEN OLD.unit_uid = 2 "
      "BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  auto failed = store().trim_scores(0);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().variant(), PracticeStatsError::Variant::TrimScores);
  EXPECT_EQ(failed.error().display(), "cannot trim scores: kept");
  EXPECT_TRUE(store().get_scores(a, 5)->empty());
  EXPECT_EQ(store().get_scores(b, 5)->size(), 1u);
  EXPECT_EQ(store().get_scores(c, 5)->size(), 1u);  // later keys are not trimmed
}

// Files written by earlier versions of the program: the first `version` steps of the schema.
TEST(PracticeStatsMigrationTest, OlderFilesGainTheMissingSteps) {
  // Running the first n entries gives the schema of version n, so their order must not change. The
  // fourth creates an index that the fifth drops, so files at versions 3 and 5 have the same
  // tables and indexes and differ in `user_version` alone.
  const char* kOldSteps[] = {
      "CREATE TABLE uids(unit_uid INTEGER PRIMARY KEY, unit_id TEXT NOT NULL UNIQUE);",
      "CREATE TABLE practice_stats(\n                id INTEGER PRIMARY KEY,\n"
      "                unit_uid INTEGER NOT NULL REFERENCES uids(unit_uid),\n"
      "                score REAL, timestamp INTEGER);",
      "CREATE INDEX unit_ids ON uids (unit_id);",
      "CREATE INDEX unit_scores ON practice_stats (unit_uid);",
      "DROP INDEX unit_scores",
  };
  for (int version : {3, 4, 5}) {
    SCOPED_TRACE(version);
    TempFolder dir;
    const auto path = dir / "practice_stats.db";
    {
      // The inner block ends this connection before the store opens the file.
      RawDb raw(path);
      for (int i = 0; i < version; ++i) raw.exec(kOldSteps[i]);
      raw.exec("INSERT INTO uids(unit_id) VALUES ('a::b::c');");
      // Key 1 is the one SQLite gave to the unit inserted just before, the first in its table.
      raw.exec("INSERT INTO practice_stats (unit_uid, score, timestamp) VALUES (1, 4.0, 77);");
      raw.exec("PRAGMA user_version = " + std::to_string(version) + ";");
    }
    auto store = PracticeStatsStore::open(path);
    ASSERT_TRUE(store) << store.error();
    RawDb raw(path);
    // All three starting versions must end at 6 with the same two indexes, and the trial written
    // beforehand must survive the upgrade.
    EXPECT_EQ(raw.user_version(), 6);
    EXPECT_EQ(raw.indexes(), (std::vector<std::string>{"trials", "unit_ids"}));
    EXPECT_EQ(*store->get_scores(UnitId("a::b::c"), 5),
              (std::vector<ExerciseTrial>{{UnitId("a::b::c"), 4.0f, 77}}));
  }
}

}  // namespace
}  // namespace sorvik
