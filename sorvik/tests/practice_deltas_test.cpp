/*
 * Runs the deltas store against a real SQLite file in a temporary folder and checks what it
 * returns and what it leaves on disk. Each test gets a freshly opened store from the fixture,
 * while RawDb works on the same file from outside to damage rows, install a refusing trigger or
 * count what was committed.
 */
#include "sorvik/practice_deltas.h"

#include <gtest/gtest.h>

#include <vector>

#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using testing::RawDb;
using testing::TempFolder;
using Deltas = std::vector<ScoreDelta>;

class PracticeDeltasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = PracticeDeltasStore::open(path_);
    ASSERT_TRUE(opened) << opened.error();
    store_.emplace(std::move(*opened));
  }
  PracticeDeltasStore& store() { return *store_; }

  // Declaration order matters: `path_` is built from `dir_`, and destruction in reverse ends the
  // store before the folder object it works in.
  TempFolder dir_;
  std::filesystem::path path_ = dir_ / "practice_deltas.db";
  std::optional<PracticeDeltasStore> store_;
};

TEST_F(PracticeDeltasTest, RecordsAndReadsNewestFirst) {
  const UnitId a("a::b::c"), b("a::b::d");
  ASSERT_TRUE(store().record_deltas(Deltas{{a, -1.5f, 10}, {b, 0.1f, 11}, {a, 2.25f, 30}}));
  EXPECT_EQ(*store().get_deltas(a, 5), (Deltas{{a, 2.25f, 30}, {a, -1.5f, 10}}));
  EXPECT_EQ(*store().get_deltas(b, 1), (Deltas{{b, 0.1f, 11}}));
  EXPECT_TRUE(store().get_deltas(UnitId("never"), 5)->empty());
  ASSERT_TRUE(store().record_deltas(Deltas{}));  // an empty list commits an empty transaction

  // SQLite lets text stand in a numeric column, so the update succeeds and the damage shows only
  // when the store reads the row.
  RawDb(path_).exec("UPDATE practice_deltas SET timestamp = 'soon' WHERE timestamp = 11;");
  auto failed = store().get_deltas(b, 1);
  ASSERT_FALSE(failed);
  EXPECT_EQ(
      failed.error().display(),
      "cannot get deltas for unit a::b::d: failed to retrieve deltas from practice deltas DB");
}

TEST_F(PracticeDeltasTest, TransactionRolledBackBySqliteLeavesTheFileUnchanged) {
  RawDb raw(path_);
  // RAISE(ROLLBACK) ends the whole transaction inside SQLite, so a rollback sent afterwards would
  // find none open; the reported error must still be `refused`. The first delta passes and the
  // second trips the trigger, so zero rows proves that both were undone.
  raw.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON practice_deltas WHEN NEW.delta < 0 "
      "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END;");
  const Deltas deltas{{UnitId("a"), 1.0f, 1}, {UnitId("b"), -1.0f, 2}};
  auto failed = store().record_deltas(deltas);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().display(), "cannot record deltas: refused");
  EXPECT_EQ(raw.count("practice_deltas"), 0);
  EXPECT_EQ(raw.count("uids"), 0);
  raw.exec("DROP TRIGGER refuse;");
  ASSERT_TRUE(store().record_deltas(deltas));
  EXPECT_EQ(raw.count("practice_deltas"), 2);
}

TEST_F(PracticeDeltasTest, TrimKeepsTiesAtTheBoundary) {
  const UnitId a("a");
  ASSERT_TRUE(
      store().record_deltas(Deltas{{a, 1.0f, 1}, {a, 2.0f, 2}, {a, 3.0f, 2}, {a, 4.0f, 3}}));
  // The second newest of the four timestamps is 2, and the rows at or after it stay: 3, 2 and 2.
  ASSERT_TRUE(store().trim_deltas(2));
  EXPECT_EQ(store().get_deltas(a, 10)->size(), 3u);
  ASSERT_TRUE(store().trim_deltas(0));
  RawDb raw(path_);
  EXPECT_EQ(raw.count("practice_deltas"), 0);
  EXPECT_EQ(raw.count("uids"), 1);
}

}  // namespace
}  // namespace sorvik
