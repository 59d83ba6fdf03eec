/*
 * Checks a rewards store that has two kinds of state: rows in a SQLite file and a memory of recent
 * rewards per unit, used to skip near duplicates. `record` passes rewards in and returns the units
 * of those written, so an empty list means that nothing new was accepted. The memory lives in the
 * open store, while RawDb reads the file from outside; the tests compare the two after skips, a
 * failed call and a reopening.
 */
#include "sorvik/practice_rewards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using testing::RawDb;
using testing::TempFolder;
using Rewards = std::vector<UnitReward>;
using Units = std::vector<UnitId>;

class PracticeRewardsTest : public ::testing::Test {
 protected:
  void SetUp() override { reopen(); }
  // Destroying the old store first drops its memory, while the file stays, so a test can tell
  // remembered rewards from stored ones.
  void reopen() {
    store_.reset();
    auto opened = PracticeRewardsStore::open(path_);
    ASSERT_TRUE(opened) << opened.error();
    store_.emplace(std::move(*opened));
  }
  PracticeRewardsStore& store() { return *store_; }
  // Uses EXPECT because ASSERT needs a function that returns void. A failed write is logged and
  // gives an empty list, the same value as when all rewards are skipped.
  Units record(const Rewards& rewards) {
    auto written = store().record_rewards(rewards);
    EXPECT_TRUE(written) << written.error().display();
    return written.value_or(Units{});
  }

  TempFolder dir_;
  std::filesystem::path path_ = dir_ / "practice_rewards.db";
  std::optional<PracticeRewardsStore> store_;
};

TEST_F(PracticeRewardsTest, NearDuplicatesOfRememberedRewardsAreSkipped) {
  struct Case {
    const char* name;
    UnitReward second;  // recorded after {0.5 reward, 0.5 weight, at 1000}
    bool written;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A reward is skipped if a remembered one has the same value, a close weight and a timestamp
  // less than 86400 s away on either side. 86399 s is skipped and 86400 s written; a weight 0.05
  // off is skipped and 0.15 off written; a reward 0.01 off is written. Subtracting the smallest
  // int64 from 1000 would overflow, so the last row also guards how the distance is calculated.
  const Case cases[] = {
      {"same reward again", {{}, 0.5f, 0.5f, 1000}, false},
      {"86399 s later", {{}, 0.5f, 0.5f, 1000 + 86'399}, false},
      {"86399 s earlier", {{}, 0.5f, 0.5f, 1000 - 86'399}, false},
      {"86400 s later", {{}, 0.5f, 0.5f, 1000 + 86'400}, true},
      {"weight 0.55", {{}, 0.5f, 0.55f, 1000}, false},
      {"weight 0.65", {{}, 0.5f, 0.65f, 1000}, true},
      {"reward 0.51", {{}, 0.51f, 0.5f, 1000}, true},
      {"far timestamp", {{}, 0.5f, 0.5f, std::numeric_limits<std::int64_t>::min()}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A unit of its own per case keeps the memory of earlier cases out of the comparison.
    const UnitId unit(std::string("course::") + c.name);
    ASSERT_EQ(record({{unit, 0.5f, 0.5f, 1000}}), Units{unit});
    UnitReward second = c.second;
    second.unit_id = unit;
    EXPECT_EQ(record({second}), c.written ? Units{unit} : Units{});
    auto stored = store().get_rewards(unit, 10);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), c.written ? 2u : 1u);
  }
  const UnitId nan_unit("course::nan reward");
  EXPECT_EQ(record({{nan_unit, nan, 0.5f, 1}, {nan_unit, nan, 0.5f, 1}}),
            (Units{nan_unit, nan_unit}));  // a NaN reward never matches
}

TEST_F(PracticeRewardsTest, OneCallSkipsItsOwnNearDuplicatesAndReturnsWrittenUnits) {
  const UnitId a("a"), b("b");
  // The third reward differs from the first by 0.02 in weight and 10 s in time, so it is skipped
  // though both arrive in one call. `a` comes back twice because the list has one entry per
  // written reward, in input order.
  EXPECT_EQ(
      record({{a, 1.0f, 0.5f, 10}, {b, 1.0f, 0.5f, 10}, {a, 1.0f, 0.52f, 20}, {a, 2.0f, 0.5f, 20}}),
      (Units{a, b, a}));
  EXPECT_EQ(*store().get_rewards(a, 10), (Rewards{{a, 2.0f, 0.5f, 20}, {a, 1.0f, 0.5f, 10}}));
}

TEST_F(PracticeRewardsTest, MemoryHoldsTheLastTenPerUnitAndStartsEmpty) {
  const UnitId a("a");
  // Eleven different rewards at one timestamp: ten fit, so 0 drops out and 1 to 10 remain.
  for (int i = 0; i < 11; ++i) {
    ASSERT_EQ(record({{a, static_cast<float>(i), 0.5f, 100}}), Units{a});
  }
  EXPECT_EQ(record({{a, 0.0f, 0.5f, 100}}), Units{a});  // the first one was forgotten
  EXPECT_EQ(record({{a, 5.0f, 0.5f, 100}}), Units{});
  reopen();
  // 5.0 is still in the file, yet it is written again: opening a store does not fill the memory
  // from disk.
  EXPECT_EQ(record({{a, 5.0f, 0.5f, 100}}), Units{a});
}

TEST_F(PracticeRewardsTest, KeepsTheTwentyNewestRowsPerUnit) {
  const UnitId a("a"), b("b");
  Rewards rewards;
  for (int t = 1; t <= 21; ++t) rewards.push_back({a, static_cast<float>(t), 1.0f, t * 100});
  rewards.push_back({b, 1.0f, 1.0f, 5});
  // All 22 are reported as written, although the row of `a` at timestamp 100 is already gone again
  // by the next read.
  ASSERT_EQ(record(rewards).size(), 22u);
  auto stored = store().get_rewards(a, 30);
  ASSERT_EQ(stored->size(), 20u);
  EXPECT_EQ(stored->front().timestamp, 2100);
  EXPECT_EQ(stored->back().timestamp, 200);
  // Older than every stored row: written, then deleted at once, yet reported.
  EXPECT_EQ(record({{a, 99.0f, 1.0f, 1}}), Units{a});
  EXPECT_EQ(store().get_rewards(a, 30)->back().timestamp, 200);
  // 20 rows of `a` and 1 of `b`: the limit holds per unit, so the old row of `b` survives.
  EXPECT_EQ(RawDb(path_).count("practice_rewards"), 21);
}

TEST_F(PracticeRewardsTest, RolledBackCallLeavesFileAndMemoryAsTheyWere) {
  const UnitId a("a"), b("b");
  RawDb raw(path_);
  // ABORT undoes just the failing insert and leaves the transaction open, so the store has to roll
  // back itself to remove the row of `a` and both uids.
  raw.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON practice_rewards WHEN NEW.reward = 9 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  const Rewards rewards{{a, 1.0f, 0.5f, 10}, {b, 9.0f, 0.5f, 10}};
  auto failed = store().record_rewards(rewards);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().variant(), PracticeRewardsError::Variant::RecordRewards);
  EXPECT_EQ(failed.error().display(), "cannot record rewards: refused");
  EXPECT_EQ(raw.count("practice_rewards"), 0);
  EXPECT_EQ(raw.count("uids"), 0);

  // The reward of `a` never reached the file, so it must not suppress its retry.
  raw.exec("DROP TRIGGER refuse;");
  EXPECT_EQ(record(rewards), (Units{a, b}));
  EXPECT_EQ(raw.count("practice_rewards"), 2);
}

TEST_F(PracticeRewardsTest, TrimKeepsExactlyCountRowsPerUnit) {
  const UnitId a("a"), b("b");
  ASSERT_EQ(record({{a, 1.0f, 1.0f, 1},
                    {a, 2.0f, 1.0f, 2},
                    {a, 3.0f, 1.0f, 2},
                    {a, 4.0f, 1.0f, 3},
                    {b, 1.0f, 1.0f, 1}})
                .size(),
            5u);
  // Unlike the trim of deltas, this one counts rows, not timestamps: of 3, 2, 2 and 1 exactly two
  // stay.
  ASSERT_TRUE(store().trim_rewards(2));
  auto kept = store().get_rewards(a, 10);
  ASSERT_EQ(kept->size(), 2u);  // one of the two rows at timestamp 2 goes
  EXPECT_EQ(kept->front().timestamp, 3);
  EXPECT_EQ(kept->back().timestamp, 2);
  EXPECT_EQ(store().get_rewards(b, 10)->size(), 1u);
  ASSERT_TRUE(store().trim_rewards(0));
  RawDb raw(path_);
  EXPECT_EQ(raw.count("practice_rewards"), 0);
  EXPECT_EQ(raw.count("uids"), 2);
}

TEST_F(PracticeRewardsTest, ReadsNewestFirstAndFailsOnUnreadableRows) {
  const UnitId a("a");
  ASSERT_EQ(record({{a, -0.25f, 0.1f, 5}, {a, 0.75f, 0.3f, 7}}).size(), 2u);
  EXPECT_EQ(*store().get_rewards(a, 1), (Rewards{{a, 0.75f, 0.3f, 7}}));
  EXPECT_TRUE(store().get_rewards(UnitId("never"), 10)->empty());
  // The damaged row is the older one and comes second, yet the whole call fails instead of
  // returning the good row alone.
  RawDb(path_).exec("UPDATE practice_rewards SET weight = NULL WHERE timestamp = 5;");
  auto failed = store().get_rewards(a, 10);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().display(),
            "cannot get rewards for unit a: failed to retrieve rewards from practice rewards DB");
}

}  // namespace
}  // namespace sorvik
