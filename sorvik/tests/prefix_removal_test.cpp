// Prefix removal in the four stores that offer it: the prefix matches literally and case-exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "sorvik/blacklist.h"
#include "sorvik/practice_deltas.h"
#include "sorvik/practice_rewards.h"
#include "sorvik/practice_stats.h"
#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using testing::RawDb;
using testing::TempFolder;
using Ids = std::set<std::string>;

// Several ids are decoys. Under SQL LIKE, "a_b" would also take "axb::c", "a%" would also take
// "abz", and "a::b" would also take "A::B::x", because LIKE folds ASCII case by default.
const Ids kIds = {"a::b", "a::b::c", "a::bc", "A::B::x", "a_b::c", "axb::c", "a%z", "abz"};

struct PrefixCase {
  std::string prefix;
  Ids removed;
};

// "a::bc" goes with "a::b" because a prefix is compared by characters, not by "::" parts. A prefix
// that matches nothing must still succeed, and the empty prefix matches every id.
const PrefixCase kCases[] = {
    {"a::b", {"a::b", "a::b::c", "a::bc"}},
    {"a_b", {"a_b::c"}},    // "_" is no wildcard
    {"a%", {"a%z"}},        // nor is "%"
    {"A::B", {"A::B::x"}},  // case is not folded
    {"zzz", {}},
    {"", kIds},
};

// One store seen through the three things the check needs.
struct StoreUnderTest {
  // Returns void because the ASSERT_ macros used while seeding expand to a plain return.
  std::function<void(const Ids&)> seed;
  std::function<bool(const std::string&)> remove;
  std::function<Ids(const Ids&)> holding;  // which of the ids still have data
};

void check_prefix_cases(const std::function<StoreUnderTest(const std::filesystem::path&)>& make,
                        const char* file) {
  for (const auto& c : kCases) {
    SCOPED_TRACE("prefix \"" + c.prefix + "\"");
    // Each case gets a new folder and store, so removals do not carry over. The folder is declared
    // first and therefore outlives the store.
    TempFolder dir;
    StoreUnderTest store = make(dir / file);
    store.seed(kIds);
    ASSERT_TRUE(store.remove(c.prefix));
    Ids expected;
    // set_difference needs both ranges sorted, which std::set guarantees. For "a%" it leaves seven
    // of the eight ids.
    std::set_difference(kIds.begin(), kIds.end(), c.removed.begin(), c.removed.end(),
                        std::inserter(expected, expected.end()));
    EXPECT_EQ(store.holding(kIds), expected);
  }
}

// The stores keyed through `uids`: seeding records one row per id; the keys are never removed.
template <class Store, class Record>
StoreUnderTest uid_store(const std::filesystem::path& path, auto record, auto remove, auto get) {
  auto opened = Store::open(path);
  EXPECT_TRUE(opened);
  // std::function needs copyable callables, so the three lambdas share one store through a
  // shared_ptr, which also keeps it alive after this function returns.
  auto store = std::make_shared<Store>(std::move(*opened));
  return {
      [store, record](const Ids& ids) {
        std::vector<Record> rows;
        for (const auto& id : ids) rows.push_back(Record{UnitId(id)});
        ASSERT_TRUE(((*store).*record)(rows));
      },
      [store, remove, path](const std::string& prefix) {
        const bool ok = ((*store).*remove)(prefix).has_value();
        // Counted in the file after the removal: the data rows go, but all eight keys must stay,
        // even for the empty prefix.
        EXPECT_EQ(RawDb(path).count("uids"), static_cast<std::int64_t>(kIds.size()));
        return ok;
      },
      [store, get](const Ids& ids) {
        Ids out;
        for (const auto& id : ids) {
          // One row was seeded per id, so the limit of 10 cuts nothing off, and an empty result
          // means that the id's data is gone.
          if (!((*store).*get)(UnitId(id), 10)->empty()) out.insert(id);
        }
        return out;
      },
  };
}

TEST(PrefixRemovalTest, PracticeStats) {
  check_prefix_cases(
      [](const auto& path) {
        // The record type must be the element type of the vector that the recording method takes,
        // since uid_store builds those rows itself.
        return uid_store<PracticeStatsStore, ExerciseTrial>(
            path, &PracticeStatsStore::record_exercise_score,
            &PracticeStatsStore::remove_scores_with_prefix, &PracticeStatsStore::get_scores);
      },
      "practice_stats.db");
}

TEST(PrefixRemovalTest, PracticeDeltas) {
  check_prefix_cases(
      [](const auto& path) {
        return uid_store<PracticeDeltasStore, ScoreDelta>(
            path, &PracticeDeltasStore::record_deltas,
            &PracticeDeltasStore::remove_deltas_with_prefix, &PracticeDeltasStore::get_deltas);
      },
      "practice_deltas.db");
}

TEST(PrefixRemovalTest, PracticeRewards) {
  check_prefix_cases(
      [](const auto& path) {
        return uid_store<PracticeRewardsStore, UnitReward>(
            path, &PracticeRewardsStore::record_rewards,
            &PracticeRewardsStore::remove_rewards_with_prefix, &PracticeRewardsStore::get_rewards);
      },
      "practice_rewards.db");
}

TEST(PrefixRemovalTest, Blacklist) {
  check_prefix_cases(
      [](const auto& path) {
        auto opened = BlacklistStore::open(path);
        EXPECT_TRUE(opened);
        auto store = std::make_shared<BlacklistStore>(std::move(*opened));
        return StoreUnderTest{
            [store](const Ids& ids) {
              for (const auto& id : ids) ASSERT_TRUE(store->add_to_blacklist(UnitId(id)));
            },
            [store](const std::string& prefix) {
              return store->remove_prefix_from_blacklist(prefix).has_value();
            },
            [store](const Ids& ids) {
              Ids in_file;
              auto entries = store->get_blacklist_entries();
              for (UnitId id : *entries) in_file.insert(id.str());
              Ids in_memory;
              for (const auto& id : ids) {
                if (*store->is_blacklisted(UnitId(id))) in_memory.insert(id);
              }
              // The entry list can show ids outside the queried set, which the single lookups
              // cannot, so comparing the two also catches stray entries.
              EXPECT_EQ(in_file, in_memory);
              return in_file;
            },
        };
      },
      "blacklist.db");
}

}  // namespace
}  // namespace sorvik
