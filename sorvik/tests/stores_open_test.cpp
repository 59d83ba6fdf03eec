// Opening each of the five practice stores on files it cannot use.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "sorvik/blacklist.h"
#include "sorvik/practice_deltas.h"
#include "sorvik/practice_rewards.h"
#include "sorvik/practice_stats.h"
#include "sorvik/review_list.h"
#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using testing::RawDb;
using testing::TempFolder;

// Opens the store and drops it again, keeping only whether that worked, so that five different
// store types fit the one signature StoreCase holds. The store is a local, so it is already gone
// when a test opens the same file again.
template <class Store>
Result<void> open_as(const std::filesystem::path& path) {
  auto store = Store::open(path);
  if (!store) return fail(std::move(store.error()));
  return {};
}

struct StoreCase {
  const char* file;
  std::function<Result<void>(const std::filesystem::path&)> open;
  int version;                    // schema version of a new file
  const char* migration_context;  // display of a failed migration; null: the facility's own
};

const StoreCase kStores[] = {
    {"practice_stats.db", open_as<PracticeStatsStore>, 6, "failed to initialize practice stats DB"},
    {"practice_deltas.db", open_as<PracticeDeltasStore>, 3,
     "failed to initialize practice deltas DB"},
    {"practice_rewards.db", open_as<PracticeRewardsStore>, 4,
     "failed to initialize practice rewards DB"},
    {"blacklist.db", open_as<BlacklistStore>, 2, nullptr},
    {"review_list.db", open_as<ReviewListStore>, 2, "failed to initialize review list DB"},
};

TEST(StoresOpenTest, NewFileGetsTheWholeSchema) {
  for (const auto& c : kStores) {
    SCOPED_TRACE(c.file);
    TempFolder dir;
    ASSERT_TRUE(c.open(dir / c.file));
    ASSERT_TRUE(c.open(dir / c.file));  // a second open finds nothing to do
    RawDb raw(dir / c.file);
    EXPECT_EQ(raw.user_version(), c.version);
    // WAL mode is kept in the database file itself, so a raw connection that never asked for it
    // still reports it.
    EXPECT_EQ(raw.rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  }
}

TEST(StoresOpenTest, HigherVersionFailsAndLeavesTheSchema) {
  for (const auto& c : kStores) {
    SCOPED_TRACE(c.file);
    TempFolder dir;
    const std::string higher = std::to_string(c.version + 1);
    {
      // The inner block closes this connection before the store opens the file.
      RawDb raw(dir / c.file);
      raw.exec("CREATE TABLE later(x); PRAGMA user_version = " + higher + ";");
    }
    auto opened = c.open(dir / c.file);
    ASSERT_FALSE(opened);
    if (c.migration_context != nullptr) {
      EXPECT_EQ(opened.error().display(), c.migration_context);
    }
    // Searches the whole chain, as the version text may sit in a cause beneath the context
    // message. For practice_stats.db the file claims 7 against a known 6, so the words are
    // "version 7".
    EXPECT_NE(opened.error().full_chain().find("version " + higher), std::string::npos);
    RawDb raw(dir / c.file);
    EXPECT_EQ(raw.user_version(), c.version + 1);
    // The exact list shows that no table was created before the refusal.
    EXPECT_EQ(raw.rows("SELECT name FROM sqlite_schema"), std::vector<std::string>{"later"});
  }
}

TEST(StoresOpenTest, FileThatIsNotADatabaseFails) {
  for (const auto& c : kStores) {
    SCOPED_TRACE(c.file);
    TempFolder dir;
    {
      std::ofstream junk(dir / c.file);
      // The content must not be empty, because SQLite takes a zero-length file for a new database.
      junk << "these are notes, not a database\n" << std::string(2000, '.');
    }
    auto opened = c.open(dir / c.file);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().display(), "file is not a database");
  }
}

}  // namespace
}  // namespace sorvik
