// The library's JSON files under faults: the preferences and settings files truncated, replaced
// by a folder, without permissions or written on a full disk, and the saved-filter and
// study-session folders without permissions. Each gives a clear error; a file is never replaced
// by a broken one and a failed write leaves the old file and no stray file behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fault_support.h"
#include "settings_file.h"
#include "sorvik/filter_manager.h"
#include "sorvik/preferences.h"
#include "sorvik/study_session_manager.h"

namespace {

namespace fs = std::filesystem;
using faults::run_in_child;
using faults::TempFolder;
using ::testing::HasSubstr;

// Valid as a whole and ending in its closing brace, so every proper prefix of it is broken JSON.
const char kPreferences[] = R"({
  "transcription": null,
  "scheduler": {
    "batch_size": 30
  },
  "ignored_paths": [
    "drafts"
  ]
})";

// Returns the error text, or "" on success, so that the result can cross the pipe from a child as
// it is.
std::string read_preferences(const fs::path& path) {
  auto prefs = sorvik::PreferencesStore(path).read_user_preferences();
  return prefs ? "" : prefs.error().display();
}

std::string write_preferences(const fs::path& path) {
  sorvik::UserPreferences prefs;
  prefs.scheduler = sorvik::SchedulerPreferences{12};
  // The paths make the file large: each has 24 or 25 characters, 1240 in all before quotes and
  // commas. The full-disk test relies on this to exceed its limit of 256 bytes.
  for (int i = 0; i < 50; ++i)
    prefs.ignored_paths.push_back("some/long/ignored/path/" + std::to_string(i));
  auto written = sorvik::PreferencesStore(path).write_user_preferences(prefs);
  return written ? "" : written.error().display();
}

class PreferencesFileTest : public ::testing::Test {
 protected:
  fs::path path() const { return folder_ / "user_preferences.json"; }
  TempFolder folder_;
};

TEST_F(PreferencesFileTest, TruncatedFileIsInvalidAndNeverRewritten) {
  const std::string whole = kPreferences;
  // The cuts leave an empty file, a lone opening brace, half the text, and everything but the
  // closing brace. The empty file must count as invalid too, not as a file without preferences.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    faults::write_bytes(path(), whole.substr(0, cut));
    EXPECT_THAT(read_preferences(path()), ::testing::AllOf(HasSubstr("cannot get user preferences"),
                                                           HasSubstr("invalid user preferences")));
    EXPECT_EQ(faults::read_bytes(path()), whole.substr(0, cut));
  }
}

TEST_F(PreferencesFileTest, FolderInPlaceOfTheFileFailsBothWaysAndStays) {
  fs::create_directory(path());
  // Content inside the folder shows whether a failed write emptied or recreated it, which the
  // check for a folder alone would miss.
  faults::write_bytes(path() / "inside", "x");
  EXPECT_THAT(read_preferences(path()), HasSubstr("failed to read user preferences"));
  EXPECT_THAT(write_preferences(path()), HasSubstr("failed to write user preferences"));
  EXPECT_TRUE(fs::is_directory(path()));
  EXPECT_EQ(faults::read_bytes(path() / "inside"), "x");
  // The folder's own name must be the only one: a temporary file left by the failed write would be
  // listed beside it.
  EXPECT_EQ(faults::listing(folder_.path()), "user_preferences.json");
}

TEST_F(PreferencesFileTest, FileWithoutPermissionsCannotBeRead) {
  faults::write_bytes(path(), kPreferences);
  faults::hand_over(folder_.path());
  // The file is written and handed over while it is still accessible. With no bits set even its
  // owner is refused, and the child runs as that owner.
  faults::set_mode(path(), fs::perms::none);
  const auto outcome =
      run_in_child(faults::unprivileged(), [&] { return read_preferences(path()); });
  // Tells a refusal met by the body from a child that never got as far as running it.
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  EXPECT_THAT(outcome.report, HasSubstr("failed to read user preferences"));
}

TEST_F(PreferencesFileTest, ReadOnlyFolderKeepsTheOldFile) {
  faults::write_bytes(path(), kPreferences);
  faults::hand_over(folder_.path());
  // Only the folder is made read-only; the file keeps its mode. A writer that fell back to
  // overwriting the old file in place could succeed here, so the expected error also rules that
  // out.
  faults::set_mode(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto outcome =
      run_in_child(faults::unprivileged(), [&] { return write_preferences(path()); });
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  EXPECT_THAT(outcome.report, HasSubstr("failed to write user preferences"));
  EXPECT_EQ(faults::read_bytes(path()), kPreferences);
  EXPECT_EQ(faults::listing(folder_.path()), "user_preferences.json");
}

TEST_F(PreferencesFileTest, FullDiskKeepsTheOldFileAndLeavesNoPartialFile) {
  faults::write_bytes(path(), kPreferences);
  const auto outcome =
      run_in_child(faults::file_size_limited(256), [&] { return write_preferences(path()); });
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  EXPECT_THAT(outcome.report, HasSubstr("failed to write user preferences"));
  EXPECT_EQ(faults::read_bytes(path()), kPreferences);
  EXPECT_EQ(read_preferences(path()), "");
  EXPECT_EQ(faults::listing(folder_.path()), "user_preferences.json");
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // The tests put the settings file, or a folder of its name, straight into this folder, so it has
  // to exist first.
  void SetUp() override { fs::create_directory(folder_ / ".sorvik"); }
  fs::path path() const { return praxboard::settings_path(folder_.path()); }
  // Folds value and error into one string, "true", "false" or the message, which a child can
  // report as it is.
  std::string load() const {
    auto settings = praxboard::load_settings(folder_.path());
    return settings ? (settings->show_score_labels ? "true" : "false") : settings.error().display();
  }
  std::string save(bool value) const {
    auto saved = praxboard::save_settings({value}, folder_.path());
    return saved ? "" : saved.error().display();
  }
  TempFolder folder_;
};

TEST_F(SettingsFileTest, TruncatedFileIsAnErrorAndStaysAsItWas) {
  const std::string whole = R"({"show_score_labels":true})";
  // The whole text has 26 characters. A cut at 21 ends just after the colon, so the value is
  // missing; a cut at 25 lacks only the closing brace.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{21}, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    faults::write_bytes(path(), whole.substr(0, cut));
    // The column depends on the cut, so only the form of the position is checked.
    EXPECT_THAT(load(), HasSubstr(" at line 1 column "));
    EXPECT_EQ(faults::read_bytes(path()), whole.substr(0, cut));
  }
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileFailsBothWaysAndStays) {
  fs::create_directory(path());
  EXPECT_THAT(load(), HasSubstr("Is a directory"));
  // Saving has to fail as well: a file cannot be renamed over a folder.
  EXPECT_THAT(save(true), HasSubstr("Is a directory"));
  EXPECT_TRUE(fs::is_directory(path()));
  EXPECT_EQ(faults::listing(folder_ / ".sorvik"), "prax_board.json");
}

TEST_F(SettingsFileTest, WithoutPermissionsReadingFailsAndWritingKeepsTheOldFile) {
  ASSERT_EQ(save(true), "");
  faults::hand_over(folder_.path());
  faults::set_mode(path(), fs::perms::none);
  auto outcome = run_in_child(faults::unprivileged(), [&] { return load(); });
  EXPECT_THAT(outcome.report, HasSubstr("Permission denied"));

  // The fault moves from the file to its folder: the file can be read again, but no new name can
  // be created beside it.
  faults::set_mode(path(), fs::perms::owner_read | fs::perms::owner_write);
  faults::set_mode(folder_ / ".sorvik", fs::perms::owner_read | fs::perms::owner_exec);
  // Both steps run in the same child, and the bar separates their results. The ending "|true"
  // shows that the value saved earlier outlived the failed attempt to store false.
  outcome = run_in_child(faults::unprivileged(), [&] { return save(false) + "|" + load(); });
  EXPECT_THAT(outcome.report, HasSubstr("Permission denied"));
  EXPECT_THAT(outcome.report, testing::EndsWith("|true"));
  EXPECT_EQ(faults::listing(folder_ / ".sorvik"), "prax_board.json");
}

TEST_F(SettingsFileTest, FullDiskKeepsTheOldFileAndLeavesNoPartialFile) {
  ASSERT_EQ(save(true), "");
  // Eight bytes cannot even hold the setting's key, so the write must fail. The limit does not
  // affect reading, and it ends with the child, so the old file still loads below.
  const auto outcome = run_in_child(faults::file_size_limited(8), [&] { return save(false); });
  ASSERT_EQ(outcome.exit_code, 0) << outcome.report;
  EXPECT_THAT(outcome.report, HasSubstr("File too large"));
  EXPECT_EQ(load(), "true");
  EXPECT_EQ(faults::listing(folder_ / ".sorvik"), "prax_board.json");
}

// The record folders: a folder or a file the user cannot read fails the load with the message of
// the step that met it.
struct RecordFolderCase {
  std::string name;
  // Returns the error text, or "" when the folder loads, which gives both loaders the same shape
  // although their results differ in type.
  std::function<std::string(const fs::path&)> load;
  std::string record;
  std::string unreadable_folder;
  // Only the start of the message: the test appends the path of the file. unreadable_folder, by
  // contrast, is the whole text.
  std::string unreadable_file;
};

// The parameter is generic because each loader returns its own result type; it needs only a test
// for success and an error with display().
std::string error_of(const auto& result) { return result ? "" : result.error().display(); }

class RecordFolderTest : public ::testing::TestWithParam<RecordFolderCase> {};

TEST_P(RecordFolderTest, UnreadableFolderOrFileFailsTheLoad) {
  TempFolder folder;
  const auto& c = GetParam();
  faults::write_bytes(folder / "a.json", c.record);
  // The record must load while everything is readable; otherwise the later errors could come from
  // its content and not from the permissions.
  ASSERT_EQ(c.load(folder.path()), "");
  faults::hand_over(folder.path());

  faults::set_mode(folder.path(), fs::perms::none);
  auto outcome = run_in_child(faults::unprivileged(), [&] { return c.load(folder.path()); });
  EXPECT_EQ(outcome.report, c.unreadable_folder);

  // The folder is opened up again before the file is closed, so the load now gets past listing the
  // folder and fails on the file itself.
  faults::set_mode(folder.path(), fs::perms::owner_all);
  faults::set_mode(folder / "a.json", fs::perms::none);
  outcome = run_in_child(faults::unprivileged(), [&] { return c.load(folder.path()); });
  EXPECT_EQ(outcome.report, c.unreadable_file + (folder / "a.json").string());
}

// Each record holds just enough for its loader to accept it. The case names have only letters and
// underscores, so they can serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(
    Folders, RecordFolderTest,
    ::testing::Values(
        RecordFolderCase{"filters",
                         [](const fs::path& p) { return error_of(sorvik::load_saved_filters(p)); },
                         R"({"id": "f", "description": "", "filter": "ReviewListFilter"})",
                         "Failed to read filter directory", "Failed to open saved filter file "},
        RecordFolderCase{"study_sessions",
                         [](const fs::path& p) { return error_of(sorvik::load_study_sessions(p)); },
                         R"({"id": "s"})", "Failed to read study session directory",
                         "Failed to open saved study session file "}),
    [](const auto& info) { return info.param.name; });

}  // namespace
