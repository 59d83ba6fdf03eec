// The five practice stores under faults of their files: a read-only folder, files without
// permissions, a file that is not a database, a lock held by another process, a full disk.
// Each fault gives a clear error, and every record committed before it is still there after.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fault_support.h"
#include "sorvik/blacklist.h"
#include "sorvik/practice_deltas.h"
#include "sorvik/practice_rewards.h"
#include "sorvik/practice_stats.h"
#include "sorvik/review_list.h"

namespace {

namespace fs = std::filesystem;
using faults::ChildLimits;
using faults::run_in_child;
using faults::TempFolder;
using sorvik::UnitId;
using ::testing::HasSubstr;

std::string text(const sorvik::Error& e) { return e.full_chain(); }
template <class Kind>
std::string text(const Kind& kind) {
  return kind.display();
}

// Writes batch `k` of a store's records into the open store: "" on success, else the error's
// text prefixed by "write: ".
using Writer = std::function<std::string(int k)>;
// Opens a store: the writer, or the error's text prefixed by "open: ".
struct Opened {
  std::string error;
  Writer write;
};
using OpenWriter = std::function<Opened(const fs::path& db)>;

template <class Store, class Write>
OpenWriter batch_writer(Write write) {
  return [write](const fs::path& db) -> Opened {
    auto store = Store::open(db);
    if (!store) return {"open: " + text(store.error()), {}};
    auto held = std::make_shared<Store>(std::move(*store));
    return {"", [held, write](int k) -> std::string {
              if (auto r = write(*held, k); !r) return "write: " + text(r.error());
              return "";
            }};
  };
}

struct StoreCase {
  std::string file;
  OpenWriter open;  // batch k holds records of its own, committed together
  // Opens the store, writes batch k and closes it again.
  std::string write_batch(const fs::path& db, int k) const {
    auto opened = open(db);
    return opened.error.empty() ? opened.write(k) : opened.error;
  }
};

constexpr int kBatch = 25;

std::vector<StoreCase> store_cases() {
  return {
      {"practice_stats.db",
       batch_writer<sorvik::PracticeStatsStore>([](sorvik::PracticeStatsStore& s, int k) {
         std::vector<sorvik::ExerciseTrial> trials;
         for (int i = 0; i < kBatch; ++i) {
           trials.push_back({UnitId("c::l::e" + std::to_string(i)),
                             1.0f + static_cast<float>(i % 5), 1'700'000'000 + k * kBatch + i});
         }
         return s.record_exercise_score(trials);
       })},
      {"practice_deltas.db",
       batch_writer<sorvik::PracticeDeltasStore>([](sorvik::PracticeDeltasStore& s, int k) {
         std::vector<sorvik::ScoreDelta> deltas;
         for (int i = 0; i < kBatch; ++i) {
           deltas.push_back({UnitId("c::l::e" + std::to_string(i)),
                             0.25f * static_cast<float>(i % 7), 1'700'000'000 + k * kBatch + i});
         }
         return s.record_deltas(deltas);
       })},
      {"practice_rewards.db",
       batch_writer<sorvik::PracticeRewardsStore>([](sorvik::PracticeRewardsStore& s, int k) {
         // A fresh unit per record: nothing is a near duplicate and the row cap never trims.
         std::vector<sorvik::UnitReward> rewards;
         for (int i = 0; i < kBatch; ++i) {
           rewards.push_back(
               {UnitId("c::l" + std::to_string(k * kBatch + i)), 0.5f, 1.0f, 1'700'000'000 + k});
         }
         return s.record_rewards(rewards);
       })},
      // The set stores commit each unit on its own: one unit per call.
      {"blacklist.db", batch_writer<sorvik::BlacklistStore>([](sorvik::BlacklistStore& s, int k) {
         return s.add_to_blacklist(UnitId("c" + std::to_string(k)));
       })},
      {"review_list.db",
       batch_writer<sorvik::ReviewListStore>([](sorvik::ReviewListStore& s, int k) {
         return s.add_to_review_list(UnitId("c::l::e" + std::to_string(k)));
       })},
  };
}

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.file; }

// The first line at which two dumps differ, or "" when they are equal.
std::string first_difference(const std::string& a, const std::string& b) {
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
      auto line = [&](const std::string& s) {
        return line_start < s.size() ? s.substr(line_start, s.find('\n', line_start) - line_start)
                                     : std::string("<end>");
      };
      return "at byte " + std::to_string(line_start) + ": '" + line(a) + "' vs '" + line(b) + "'";
    }
    if (a[i] == '\n') line_start = i + 1;
  }
  return "";
}

std::string case_name(const ::testing::TestParamInfo<StoreCase>& info) {
  std::string name = info.param.file.substr(0, info.param.file.find('.'));
  return name;
}

// Every row of every table, in a fixed order, read through a connection of its own.
std::string dump_database(const fs::path& path) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    out = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return out;
  }
  std::vector<std::string> tables;
  auto each_row = [&](const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      out += std::string("cannot read: ") + sqlite3_errmsg(db) + "\n";
      return;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
    sqlite3_finalize(stmt);
  };
  each_row("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
           [&](sqlite3_stmt* s) {
             tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
           });
  for (const auto& table : tables) {
    out += "[" + table + "]\n";
    each_row("SELECT * FROM " + table + " ORDER BY rowid", [&](sqlite3_stmt* s) {
      for (int i = 0; i < sqlite3_column_count(s); ++i) {
        const auto* value = sqlite3_column_text(s, i);
        out += (i ? "|" : "") + std::string(value ? reinterpret_cast<const char*>(value) : "NULL");
      }
      out += "\n";
    });
  }
  sqlite3_close(db);
  return out;
}

class StoreFaultTest : public ::testing::TestWithParam<StoreCase> {
 protected:
  // The database with two committed batches; returns its dump.
  std::string commit_two_batches() {
    for (int k = 0; k < 2; ++k) EXPECT_EQ(GetParam().write_batch(db(), k), "") << k;
    return dump_database(db());
  }
  fs::path db() const { return folder_ / GetParam().file; }
  TempFolder folder_;
};

TEST_P(StoreFaultTest, ReadOnlyFolderFailsClearlyAndKeepsRecords) {
  const std::string committed = commit_two_batches();
  faults::hand_over(folder_.path());
  faults::set_mode(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    faults::set_mode(entry.path(), fs::perms::owner_read);
  }
  const auto outcome =
      run_in_child(faults::unprivileged(), [&] { return GetParam().write_batch(db(), 2); });
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  EXPECT_THAT(outcome.report, ::testing::AnyOf(HasSubstr("readonly database"),
                                               HasSubstr("unable to open database file")));
  faults::set_mode(folder_.path(), fs::perms::owner_all);
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    faults::set_mode(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(first_difference(dump_database(db()), committed), "");
}

TEST_P(StoreFaultTest, FileWithoutPermissionsFailsAtOpenAndKeepsRecords) {
  const std::string committed = commit_two_batches();
  faults::hand_over(folder_.path());
  faults::set_mode(db(), fs::perms::none);
  const auto outcome =
      run_in_child(faults::unprivileged(), [&] { return GetParam().write_batch(db(), 2); });
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  EXPECT_THAT(outcome.report, HasSubstr("open: "));
  EXPECT_THAT(outcome.report, HasSubstr("unable to open database file"));
  faults::set_mode(db(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(first_difference(dump_database(db()), committed), "");
}

TEST_P(StoreFaultTest, FileThatIsNotADatabaseFailsAtOpenAndStaysAsItWas) {
  std::string foreign;
  for (int i = 0; i < 300; ++i) foreign += "notes of line " + std::to_string(i) + "\n";
  faults::write_bytes(db(), foreign);
  EXPECT_THAT(GetParam().write_batch(db(), 0),
              ::testing::AllOf(HasSubstr("open: "), HasSubstr("file is not a database")));
  EXPECT_EQ(faults::read_bytes(db()), foreign);
}

// Another process holds the database: the store waits out its 5-second busy timeout rather than
// failing at once, fails at the step that needs the lock, and works again once the lock is gone.
void expect_lock_waits_then_fails(const StoreCase& store, const fs::path& db, faults::Hold hold,
                                  const std::string& failing_step) {
  const std::string committed = dump_database(db);
  faults::OtherProcessLock lock(db, hold);
  ASSERT_TRUE(lock.held());
  const auto start = std::chrono::steady_clock::now();
  const std::string result = store.write_batch(db, 2);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_THAT(result, ::testing::StartsWith(failing_step));
  EXPECT_THAT(result, HasSubstr("database is locked"));
  EXPECT_GE(waited, std::chrono::milliseconds(4500));
  lock.release();
  EXPECT_EQ(first_difference(dump_database(db), committed), "");
  EXPECT_EQ(store.write_batch(db, 2), "");
}

TEST_P(StoreFaultTest, WriteAgainstAnotherProcessesTransactionWaitsThenFails) {
  (void)commit_two_batches();
  expect_lock_waits_then_fails(GetParam(), db(), faults::Hold::WriteTransaction, "write: ");
}

TEST_P(StoreFaultTest, OpenAgainstAnotherProcessesExclusiveLockWaitsThenFails) {
  (void)commit_two_batches();
  expect_lock_waits_then_fails(GetParam(), db(), faults::Hold::ExclusiveLockingMode, "open: ");
}

// Under a file-size limit the writes end with a clear error once the files cannot grow; every
// batch acknowledged before that is in the file when it is opened again without the limit.
TEST_P(StoreFaultTest, FullDiskFailsClearlyAndKeepsAcknowledgedBatches) {
  (void)commit_two_batches();
  // Room for a few batches beyond what the files hold now.
  std::uintmax_t largest = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    largest = std::max(largest, entry.file_size());
  }
  const auto outcome = run_in_child(faults::file_size_limited(largest + 48 * 1024), [&] {
    // As the program does: one open store taking batch after batch.
    auto opened = GetParam().open(db());
    if (!opened.error.empty()) return "0\n" + opened.error;
    int acknowledged = 0;
    std::string error;
    for (int k = 2; k < 100'000 && error.empty(); ++k) {
      error = opened.write(k);
      if (error.empty()) ++acknowledged;
    }
    return std::to_string(acknowledged) + "\n" + error;
  });
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  const auto newline = outcome.report.find('\n');
  ASSERT_NE(newline, std::string::npos) << outcome.report;
  const int acknowledged = std::stoi(outcome.report.substr(0, newline));
  const std::string error = outcome.report.substr(newline + 1);
  EXPECT_THAT(error,
              ::testing::AnyOf(HasSubstr("database or disk is full"), HasSubstr("disk I/O error")));
  EXPECT_GT(acknowledged, 0) << error;

  const std::string dump = dump_database(db());
  EXPECT_THAT(dump, ::testing::Not(HasSubstr("cannot")));
  // Every acknowledged batch is whole in the file and the failed one left nothing: the file
  // holds what the same batches give without the limit.
  TempFolder reference;
  for (int k = 0; k < 2 + acknowledged; ++k) {
    ASSERT_EQ(GetParam().write_batch(reference / GetParam().file, k), "");
  }
  EXPECT_EQ(first_difference(dump, dump_database(reference / GetParam().file)), "");
  // The store opens again and takes new records.
  EXPECT_EQ(GetParam().write_batch(db(), 2 + acknowledged), "");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreFaultTest, ::testing::ValuesIn(store_cases()), case_name);

}  // namespace
