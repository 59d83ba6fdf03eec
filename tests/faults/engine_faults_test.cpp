// The whole engine opened on a library folder under faults: a read-only folder, `.sorvik`
// entries without permissions, a database that is not SQLite, a database locked by another
// process, a full disk, broken preferences. Each gives a clear error, and every grade committed
// before is still there afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_support.h"
#include "fault_support.h"

namespace {

namespace fs = std::filesystem;
using faults::run_in_child;
using faults::TempFolder;
using ::testing::HasSubstr;

// Base of all grade timestamps here. The fixture's 30 grades take offsets 0 to 29, and the tests
// grade from offset 100 or later on the same folder, so their grades are newer than the stored
// ones.
constexpr std::int64_t kFirst = 1'900'000'000;

// Opens the folder and records `count` grades from its batches, timestamps from `first` on:
// "" when all were recorded, else the first error's text.
std::string practise(const fs::path& root, int count, std::int64_t first) {
  // The engine lives only as long as this call, so each call is a full round of opening, grading
  // and closing. The prefixes "open: ", "batch: " and "grade: " tell the tests which step failed.
  auto engine = faults::open_builtin(root);
  if (!engine) return "open: " + engine.error().full_chain();
  // Batches are fetched until enough grades are recorded, and the inner loop stops inside a batch
  // once the count is reached. The count carries over between batches, so with count 30 the
  // timestamps run from first to first + 29 without repeats.
  for (int graded = 0; graded < count;) {
    auto batch = engine->get_exercise_batch(std::nullopt);
    if (!batch) return "batch: " + batch.error().display();
    for (auto it = batch->rbegin(); it != batch->rend() && graded < count; ++it, ++graded) {
      auto scored = engine->score_exercise(it->id, sorvik::MasteryScore{3}, first + graded);
      if (!scored) return "grade: " + scored.error().display();
    }
  }
  return "";
}

// Counts through a connection separate from the engine's, so it sees what reached the database
// file and not what an engine holds in memory. A failed query gives -1, which can never pass for
// the expected count.
std::int64_t stored_grades(const fs::path& root) {
  return faults::query_int(root / ".sorvik" / "practice_stats.db",
                           "SELECT count(*) FROM practice_stats");
}

// Setup asserts that all 30 grades were accepted, so a later count of 30 means that the fault
// neither lost a grade nor added one.
class EngineFaultTest : public ::testing::Test {
 protected:
  // A folder with 30 committed grades.
  void SetUp() override { ASSERT_EQ(practise(root(), 30, kFirst), ""); }
  const fs::path& root() const { return folder_.path(); }
  fs::path config() const { return root() / ".sorvik"; }
  TempFolder folder_;
};

TEST(EngineFolderTest, ReadOnlyFreshFolderFailsToPrepareAndCreatesNothing) {
  TempFolder folder;
  faults::hand_over(folder.path());
  // The folder changes hands first, because the owner bits set here bind the child only if its
  // user is the owner. Read and execute let it enter and list the folder, while creating an entry
  // is refused.
  faults::set_mode(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto outcome =
      run_in_child(faults::unprivileged(), [&] { return practise(folder.path(), 1, kFirst); });
  EXPECT_EQ(outcome.report, "open: failed to create config directory: Permission denied");
  EXPECT_EQ(faults::listing(folder.path()), "");
}

TEST_F(EngineFaultTest, ReadOnlyPreparedFolderFailsClearlyAndKeepsGrades) {
  faults::hand_over(root());
  // Folders keep the execute bit, without which the files below them could not be reached and the
  // test would meet a different error.
  for (const auto& entry : fs::recursive_directory_iterator(root())) {
    faults::set_mode(entry.path(), entry.is_directory()
                                       ? fs::perms::owner_read | fs::perms::owner_exec
                                       : fs::perms::owner_read);
  }
  // The recursive iterator visits only what lies below the folder, so the folder itself is set
  // apart.
  faults::set_mode(root(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto outcome =
      run_in_child(faults::unprivileged(), [&] { return practise(root(), 5, kFirst + 100); });
  // SQLite can give up when it opens a file or only at the first write, depending on what it has
  // to create beside the database. Both messages are accepted, and the step's prefix is left open.
  EXPECT_THAT(outcome.report, ::testing::AnyOf(HasSubstr("unable to open database file"),
                                               HasSubstr("readonly database")));
  EXPECT_EQ(stored_grades(root()), 30);
}

// A `.sorvik` entry the user may not touch: the opening fails with the step that met it.
struct EntryCase {
  std::string entry;
  // Only a part of the expected text: it is searched for in the whole error chain.
  std::string message;
};

class EntryWithoutPermissionsTest : public EngineFaultTest,
                                    public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryWithoutPermissionsTest, OpeningFailsClearlyAndKeepsGrades) {
  faults::hand_over(root());
  // A single entry loses its permissions while the rest of the folder stays usable, so the message
  // has to come from the step that needs this entry.
  faults::set_mode(config() / GetParam().entry, fs::perms::none);
  const auto outcome =
      run_in_child(faults::unprivileged(), [&] { return practise(root(), 1, kFirst + 100); });
  EXPECT_THAT(outcome.report, HasSubstr("open: "));
  EXPECT_THAT(outcome.report, HasSubstr(GetParam().message));
  EXPECT_EQ(stored_grades(root()), 30);
  // With the permissions back, the same folder must open and take a grade: the refused opening
  // left nothing that blocks the next one.
  faults::set_mode(config() / GetParam().entry, fs::perms::owner_all);
  EXPECT_EQ(practise(root(), 1, kFirst + 100), "");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryWithoutPermissionsTest,
    ::testing::Values(EntryCase{"user_preferences.json",
                                "cannot get user preferences: failed to read user preferences"},
                      EntryCase{"filters", "Failed to read filter directory"},
                      EntryCase{"study_sessions", "Failed to read study session directory"},
                      EntryCase{"practice_stats.db", "unable to open database file"},
                      EntryCase{"practice_deltas.db", "unable to open database file"},
                      EntryCase{"practice_rewards.db", "unable to open database file"},
                      EntryCase{"blacklist.db", "unable to open database file"},
                      EntryCase{"review_list.db", "unable to open database file"}),
    [](const auto& info) {
      // GoogleTest allows no dot in a parameterized test's name, so the extension is cut:
      // "blacklist.db" gives "blacklist". For "filters" find returns npos, and substr then keeps
      // the whole name.
      std::string name = info.param.entry.substr(0, info.param.entry.find('.'));
      return name;
    });

TEST_F(EngineFaultTest, DatabaseThatIsNotSqliteFailsTheOpeningAndStaysAsItWas) {
  const std::string notes = "my notes about rewards\n\nnot a database at all\n";
  faults::write_bytes(config() / "practice_rewards.db", notes);
  // A write-ahead log left from the real database does not belong to the text now under its name.
  // Removing a file that is not there is no error, so it does not matter whether the last close
  // already deleted these.
  fs::remove(config() / "practice_rewards.db-wal");
  fs::remove(config() / "practice_rewards.db-shm");
  EXPECT_THAT(practise(root(), 1, kFirst + 100),
              ::testing::AllOf(HasSubstr("open: "), HasSubstr("file is not a database")));
  EXPECT_EQ(faults::read_bytes(config() / "practice_rewards.db"), notes);
  EXPECT_EQ(stored_grades(root()), 30);
}

TEST_F(EngineFaultTest, GradeAgainstAnotherProcessesLockWaitsThenFailsAndNextGradeWorks) {
  // The engine is opened and the exercise picked before the lock is taken, so that the grade is
  // the only step that meets it.
  auto engine = faults::open_builtin(root());
  ASSERT_TRUE(engine.has_value());
  auto batch = engine->get_exercise_batch(std::nullopt);
  ASSERT_TRUE(batch.has_value() && !batch->empty());
  const sorvik::UnitId exercise = batch->back().id;
  {
    faults::OtherProcessLock lock(config() / "practice_stats.db", faults::Hold::WriteTransaction);
    ASSERT_TRUE(lock.held());
    const auto start = std::chrono::steady_clock::now();
    auto scored = engine->score_exercise(exercise, sorvik::MasteryScore{4}, kFirst + 100);
    // The lower bound shows that the grade waited for the lock. A failure returned at once would
    // carry the same message but end far sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4500));
    ASSERT_FALSE(scored.has_value());
    EXPECT_THAT(scored.error().display(), HasSubstr("cannot score exercise"));
    EXPECT_THAT(sorvik::Error::from_kind(scored.error()).full_chain(),
                HasSubstr("database is locked"));
  }
  // The end of the block above destroyed the lock, which waits for the other process to exit, so
  // the database is free here. The total of 31 is the fixture's 30 plus this grade; the failed one
  // left no row.
  EXPECT_TRUE(engine->score_exercise(exercise, sorvik::MasteryScore{4}, kFirst + 101).has_value());
  EXPECT_EQ(stored_grades(root()), 31);
}

TEST_F(EngineFaultTest, FullDiskEndsPractiseWithAClearErrorAndKeepsAcknowledgedGrades) {
  // The limit applies to each file by itself, not to their sum. It is set 64 KiB above the largest
  // file, so the engine can still open and grade for a while: with a largest file of 200 KiB, no
  // file may grow past 264 KiB.
  std::uintmax_t largest = 0;
  for (const auto& entry : fs::directory_iterator(config())) {
    if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
  }
  const auto outcome = run_in_child(faults::file_size_limited(largest + 64 * 1024), [&] {
    auto engine = faults::open_builtin(root());
    // Every report is the number of acknowledged grades, a newline and the error text, since the
    // child can hand back only one string.
    if (!engine) return "0\nopen: " + engine.error().full_chain();
    int acknowledged = 0;
    // The bound ends the child with "no error" if the limit is never met, and the message check
    // below then fails instead of the test hanging.
    for (int round = 0; round < 10'000; ++round) {
      auto batch = engine->get_exercise_batch(std::nullopt);
      if (!batch) return std::to_string(acknowledged) + "\nbatch: " + batch.error().display();
      for (auto it = batch->rbegin(); it != batch->rend(); ++it) {
        auto scored =
            engine->score_exercise(it->id, sorvik::MasteryScore{2}, kFirst + 1000 + acknowledged);
        if (!scored) {
          return std::to_string(acknowledged) + "\n" +
                 sorvik::Error::from_kind(scored.error()).full_chain();
        }
        // Counted only after the engine reported success, so the number is what the user was told
        // is saved.
        ++acknowledged;
      }
    }
    return std::to_string(acknowledged) + "\nno error";
  });
  // Checked before parsing: a child that failed during its own setup reports plain text with no
  // number, on which stoi would throw.
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  const auto newline = outcome.report.find('\n');
  const int acknowledged = std::stoi(outcome.report.substr(0, newline));
  EXPECT_THAT(outcome.report.substr(newline + 1),
              ::testing::AllOf(HasSubstr("cannot score exercise"),
                               ::testing::AnyOf(HasSubstr("database or disk is full"),
                                                HasSubstr("disk I/O error"))));
  EXPECT_GT(acknowledged, 0);
  // Every acknowledged grade is there; the failed one may have stored its trial before the
  // rewards failed, nothing more.
  const std::int64_t stored = stored_grades(root());
  EXPECT_GE(stored, 30 + acknowledged);
  EXPECT_LE(stored, 30 + acknowledged + 1);
  for (const char* db : faults::kDatabases) EXPECT_EQ(faults::integrity(config() / db), "ok") << db;
  // The limit was set in the child alone, so this process can write freely and the same folder
  // must accept grades again.
  EXPECT_EQ(practise(root(), 5, kFirst + 50'000), "");
}

// Broken preferences: the opening fails each time, and the file is never replaced.
TEST_F(EngineFaultTest, TruncatedPreferencesFailEveryOpeningAndStay) {
  const fs::path prefs = config() / "user_preferences.json";
  const std::string whole = faults::read_bytes(prefs);
  const std::string cut = whole.substr(0, whole.size() / 2);
  faults::write_bytes(prefs, cut);
  // The second opening shows that the first failure did not put defaults in place of the damaged
  // file, which would let it succeed.
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_THAT(practise(root(), 1, kFirst + 100),
                HasSubstr("open: cannot get user preferences: invalid user preferences"));
  }
  EXPECT_EQ(faults::read_bytes(prefs), cut);
  EXPECT_EQ(stored_grades(root()), 30);
}

TEST_F(EngineFaultTest, FolderInPlaceOfThePreferencesFailsTheOpening) {
  const fs::path prefs = config() / "user_preferences.json";
  fs::remove(prefs);
  fs::create_directory(prefs);
  EXPECT_EQ(practise(root(), 1, kFirst + 100),
            "open: user preferences file must be a regular file");
  EXPECT_TRUE(fs::is_directory(prefs));
  EXPECT_EQ(stored_grades(root()), 30);
}

}  // namespace
