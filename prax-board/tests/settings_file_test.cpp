/*
 * Tests reading, loading and saving the settings file against a real folder. The first two tests
 * feed text straight to the JSON reader; the others go through load_settings and save_settings,
 * with the fixture's write() and read() bypassing both to plant or inspect the raw bytes.
 */
#include "settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace praxboard {
namespace {

namespace fs = std::filesystem;

// Gives each test its own root folder with an empty .sorvik inside, and removes it afterwards.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time apart; process ids are
    // reused, so leftovers under the same name are cleared first.
    root_ = fs::temp_directory_path() /
            ("prax-settings-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    // save_settings does not create this folder, as the last test shows, so it has to exist before
    // a save.
    fs::create_directories(root_ / ".sorvik");
  }
  void TearDown() override { fs::remove_all(root_); }
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // the next call reads it.
  void write(const std::string& text) { std::ofstream(settings_path(root_)) << text; }
  std::string read() {
    std::ifstream in(settings_path(root_));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path root_;
};

TEST_F(SettingsFileTest, ReadsObjectsArraysAndDefaults) {
  // Unknown fields are skipped and a missing one takes its default. An array fills the fields by
  // position: "[true]" sets the first, "[]" sets none.
  struct Case {
    const char* json;
    bool labels;
  } cases[] = {
      {R"({"show_score_labels":true})", true},
      {R"({"show_score_labels": true, "other": [1, {"x": null}]})", true},
      {R"({"other": 1})", false},
      {"{}", false},
      {"[true]", true},
      {"[]", false},
      {" {\"show_score_labels\":false}\n\t ", false},
  };
  for (const Case& c : cases) {
    auto s = read_settings_json(c.json);
    ASSERT_TRUE(s) << c.json << ": " << s.error().display();
    EXPECT_EQ(s->show_score_labels, c.labels) << c.json;
  }
}

TEST_F(SettingsFileTest, RejectsMalformedFiles) {
  struct Case {
    const char* json;
    const char* message_part;
  } cases[] = {
      {R"({"show_score_labels":true} x)", "trailing characters"},
      {"", "end of input"},
      {R"({"show_score_labels":null})", "expected a boolean"},
      {R"({"show_score_labels":1})", "expected a boolean"},
      {R"({"show_score_labels":true,"show_score_labels":false})",
       "duplicate field `show_score_labels`"},
      {"[true, false]", "struct Settings"},
      {"true", "struct Settings"},
  };
  for (const Case& c : cases) {
    auto s = read_settings_json(c.json);
    ASSERT_FALSE(s) << c.json;
    EXPECT_NE(s.error().display().find(c.message_part), std::string::npos)
        << c.json << " gave: " << s.error().display();
    // The position is part of each of these messages, also for an empty text.
    EXPECT_NE(s.error().display().find(" at line "), std::string::npos) << s.error().display();
  }
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndSaveRoundTrips) {
  auto loaded = load_settings(root_);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->show_score_labels);
  // Loading a missing file must not create it.
  EXPECT_FALSE(fs::exists(settings_path(root_)));

  ASSERT_TRUE(save_settings(Settings{true}, root_));
  EXPECT_EQ(read(), R"({"show_score_labels":true})");
  EXPECT_TRUE(load_settings(root_)->show_score_labels);
  ASSERT_TRUE(save_settings(Settings{false}, root_));
  EXPECT_EQ(read(), R"({"show_score_labels":false})");
  // Nothing but the settings file is left behind in .sorvik.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / ".sorvik"), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, FailuresAreErrorsAndKeepTheOldFile) {
  write("{\"show_score_labels\":true} junk");
  EXPECT_FALSE(load_settings(root_));
  // An empty file is an error, unlike a missing one, which gives the defaults.
  write("");
  EXPECT_FALSE(load_settings(root_));

  // The settings path is a folder: reading fails, saving fails and the folder stays.
  fs::remove(settings_path(root_));
  // A non-empty path of the wrong kind makes both directions fail; the folder can be created only
  // because the file of that name was removed just before.
  fs::create_directory(settings_path(root_));
  EXPECT_FALSE(load_settings(root_));
  EXPECT_FALSE(save_settings(Settings{true}, root_));
  EXPECT_TRUE(fs::is_directory(settings_path(root_)));

  // No .sorvik folder: saving fails.
  fs::remove_all(root_ / ".sorvik");
  EXPECT_FALSE(save_settings(Settings{true}, root_));
}

}  // namespace
}  // namespace praxboard
