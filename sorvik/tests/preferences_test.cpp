/*
 * Tests how user preferences are read and written as JSON and how scheduler options are derived
 * and checked. Text goes through `parse_user_preferences` and `to_pretty_json` directly, or
 * through a PreferencesStore, which adds the file access and wraps a failure with the step that
 * failed. `SchedulerOptions::from_preferences` then takes over the batch size, and `validate` is a
 * separate call that decides whether the options are acceptable. Parsing lets a batch size of 0
 * through and leaves its refusal to that later call.
 */
#include "sorvik/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "sorvik/scheduler_options.h"
#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using testing::TempFolder;

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file is closed before a test reads it. Binary mode keeps line ends as given.
void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the raw bytes, so a test can look at the last one without going through the parser.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lists whatever lies in the folder, which is how a leftover temporary file would show up.
std::vector<std::string> folder_names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // The iteration order of a directory is unspecified; sorting makes the comparison stable.
  std::sort(names.begin(), names.end());
  return names;
}

// Unset options are written as null instead of being left out, and the text ends with the brace,
// without a line feed.
constexpr std::string_view kDefaultFile =
    "{\n  \"transcription\": null,\n  \"scheduler\": null,\n  \"ignored_paths\": []\n}";

TEST(UserPreferencesTest, ReadsObjectsArraysDefaultsAndSkipsUnknownKeys) {
  const UserPreferences defaults;
  UserPreferences batch30;
  batch30.scheduler = SchedulerPreferences{30};
  // A scheduler section without a batch size is a different value from no section at all: the
  // outer optional is set and the inner one is empty. Both lead to the same batch size later.
  UserPreferences no_batch;
  no_batch.scheduler = SchedulerPreferences{};
  UserPreferences full;
  full.transcription =
      TranscriptionPreferences{{{"piano", "p1"}, {"bass", "b"}}, "/dl", std::nullopt};
  // 0 is a set value and must come through as 0, not as the fallback of 50.
  full.scheduler = SchedulerPreferences{0};
  full.ignored_paths = {"a", "b"};
  struct Case {
    std::string text;
    UserPreferences expected;
  };
  // An array gives the fields in order and may stop early: `[null, [30]]` sets no transcription
  // and a batch size of 30, and leaves the ignored paths empty. The two forms can be mixed, even
  // within one list, as the instruments in the last row show.
  const std::vector<Case> cases = {
      {"{}", defaults},
      {"[]", defaults},
      {std::string(kDefaultFile) + "\n", defaults},
      {R"({"scheduler": {"batch_size": 30}})", batch30},
      {R"({"scheduler": {}})", no_batch},
      {R"({"scheduler": {"batch_size": null}})", no_batch},
      {R"({"scheduler": null})", defaults},
      {R"([null, [30]])", batch30},
      {R"({"x": [1, {"y": 2}], "scheduler": {"z": "q", "batch_size": 30, "w": null}})", batch30},
      {R"({"ignored_paths": ["a", "b"], "scheduler": [0],
           "transcription": {"download_path": "/dl", "more": true,
                             "instruments": [{"id": "p1", "name": "piano", "x": 1}, ["bass", "b"]]}})",
       full},
  };
  for (const auto& c : cases) {
    auto got = parse_user_preferences(c.text);
    ASSERT_TRUE(got.has_value()) << c.text << ": " << got.error().display();
    EXPECT_EQ(*got, c.expected) << c.text;
    // The fallback of 50 applies when the section or the number in it is missing. The value is not
    // checked at this point, so a 0 passes through until `validate` refuses it.
    EXPECT_EQ(SchedulerOptions::from_preferences(*got).batch_size,
              c.expected.scheduler && c.expected.scheduler->batch_size
                  ? *c.expected.scheduler->batch_size
                  : 50u)
        << c.text;
  }
}

TEST(UserPreferencesTest, RejectsMalformedPreferences) {
  struct Case {
    std::string text;
    std::vector<std::string> words;  // each must appear in the message
  };
  // Matching on fragments leaves the rest of the wording free. An optional section accepts null
  // but a list does not, as the `instruments` row shows, and a number in quotes is not converted.
  // In array form an instrument needs exactly two elements, while the preferences as a whole may
  // have fewer than their three but not more.
  const std::vector<Case> cases = {
      {"", {"line 1 column 0"}},
      {R"({"scheduler": {"batch_size": -1}})", {"invalid value", "-1", "u64"}},
      {R"({"scheduler": {"batch_size": 2.5}})", {"invalid type", "2.5", "u64"}},
      {R"({"scheduler": {"batch_size": "5"}})", {"invalid type", "u64"}},
      {R"({"scheduler": null, "scheduler": null})", {"duplicate field `scheduler`"}},
      {R"({"transcription": {"instruments": [{"name": "piano"}]}})", {"missing field `id`"}},
      {R"({"transcription": {"instruments": [["piano"]]}})",
       {"invalid length 1, expected struct Instrument with 2 elements"}},
      {R"({"transcription": {"instruments": [["piano", "p", "x"]]}})", {"invalid length 3"}},
      {R"({"transcription": {"instruments": [5]}})", {"expected struct Instrument"}},
      {R"({"transcription": {"instruments": null}})", {"invalid type: null", "a sequence"}},
      {R"({"transcription": "x"})", {"expected struct TranscriptionPreferences"}},
      {R"({"scheduler": true})", {"expected struct SchedulerPreferences"}},
      {R"("prefs")", {"expected struct UserPreferences"}},
      {R"([null, null, [], 4])", {"invalid length 4", "struct UserPreferences with 3 elements"}},
      {R"({"ignored_paths": [1]})", {"a string"}},
      {"{} {}", {"trailing characters", "line 1 column 4"}},
  };
  for (const auto& c : cases) {
    auto got = parse_user_preferences(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    for (const auto& word : c.words) {
      EXPECT_NE(got.error().display().find(word), std::string::npos)
          << c.text << ": " << got.error().display();
    }
  }
}

TEST(UserPreferencesTest, WritesThePrettyForm) {
  EXPECT_EQ(to_pretty_json(UserPreferences{}).value(), kDefaultFile);

  UserPreferences prefs;
  // The quote and the line feed in the name must come out escaped, or the text could not be read
  // back.
  prefs.transcription = TranscriptionPreferences{{{"pi\"ano\n", "p1"}}, std::nullopt, "alias"};
  // The largest u64 has 20 digits, more than a double can hold exactly, so this value shows that
  // the number is written and read as an integer.
  prefs.scheduler = SchedulerPreferences{18446744073709551615u};
  prefs.ignored_paths = {"x"};
  EXPECT_EQ(to_pretty_json(prefs).value(),
            "{\n"
            "  \"transcription\": {\n"
            "    \"instruments\": [\n"
            "      {\n"
            "        \"name\": \"pi\\\"ano\\n\",\n"
            "        \"id\": \"p1\"\n"
            "      }\n"
            "    ],\n"
            "    \"download_path\": null,\n"
            "    \"download_path_alias\": \"alias\"\n"
            "  },\n"
            "  \"scheduler\": {\n"
            "    \"batch_size\": 18446744073709551615\n"
            "  },\n"
            "  \"ignored_paths\": [\n"
            "    \"x\"\n"
            "  ]\n"
            "}");
  auto back = parse_user_preferences(to_pretty_json(prefs).value());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, prefs);
}

TEST(PreferencesStoreTest, ReadFailuresSayWhichStepFailed) {
  TempFolder folder;
  struct Case {
    std::string name;
    std::optional<std::string> bytes;  // none: no file
    std::string context;
  };
  // Two steps can fail, and the context tells them apart. Invalid UTF-8 already counts as a failed
  // read: the byte 0xE9 announces a three-byte sequence, but a quote follows. A byte-order mark is
  // valid UTF-8, so that file is read and then refused by the parser, like the empty one.
  const std::vector<Case> cases = {
      {"missing.json", std::nullopt, "failed to read user preferences"},
      {"latin1.json", "{\"ignored_paths\": [\"caf\xe9\"]}", "failed to read user preferences"},
      {"empty.json", "", "invalid user preferences"},
      {"bom.json", "\xEF\xBB\xBF{}", "invalid user preferences"},  // as some editors save it
      {"broken.json", R"({"scheduler": {"batch_size": -1}})", "invalid user preferences"},
  };
  for (const auto& c : cases) {
    if (c.bytes) write_file(folder / c.name, *c.bytes);
    auto got = PreferencesStore(folder / c.name).read_user_preferences();
    ASSERT_FALSE(got.has_value()) << c.name;
    EXPECT_EQ(got.error().variant(), PreferencesStoreError::Variant::GetUserPreferences);
    EXPECT_EQ(got.error().display(), "cannot get user preferences: " + c.context) << c.name;
    // The chain holds the context and what lies below it, so equality would mean that the
    // underlying reason was lost.
    EXPECT_NE(got.error().cause().full_chain(), c.context) << "the cause must lie beneath";
  }
  // The path exists here but cannot be read as a file, so it must fail in the same step as a
  // missing one.
  std::filesystem::create_directory(folder / "dir.json");
  auto dir = PreferencesStore(folder / "dir.json").read_user_preferences();
  ASSERT_FALSE(dir.has_value());
  EXPECT_EQ(dir.error().cause().display(), "failed to read user preferences");

  write_file(folder / "good.json", R"({"scheduler": {"batch_size": 7}})");
  auto good = PreferencesStore(folder / "good.json").read_user_preferences();
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(good->scheduler->batch_size, 7u);
}

TEST(PreferencesStoreTest, WriteReplacesTheFileAtomically) {
  TempFolder folder;
  const auto path = folder / "user_preferences.json";
  // Longer than the new text, so writing over it without cutting it off would leave a tail behind
  // the closing brace, and the next read would fail on trailing characters.
  write_file(path, "old content that is longer than the new one, by far, really");
  // Owner-only access must survive the write: a new file that takes the place of the old one would
  // otherwise have the default permissions of the process.
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  PreferencesStore store(path);
  UserPreferences prefs;
  prefs.scheduler = SchedulerPreferences{12};
  ASSERT_TRUE(store.write_user_preferences(prefs).has_value());
  EXPECT_EQ(store.read_user_preferences().value(), prefs);
  EXPECT_EQ(read_file(path).back(), '}') << "no final line feed";
  // A single name means that no temporary file was left beside the target.
  EXPECT_EQ(folder_names(folder.path()), std::vector<std::string>{"user_preferences.json"});
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A text that is not UTF-8 cannot be written; the file stays as it was.
  UserPreferences bad;
  bad.ignored_paths = {"caf\xe9"};
  auto invalid = store.write_user_preferences(bad);
  ASSERT_FALSE(invalid.has_value());
  EXPECT_EQ(invalid.error().variant(), PreferencesStoreError::Variant::SetUserPreferences);
  EXPECT_EQ(invalid.error().display(), "cannot set user preferences: invalid user preferences");
  // Reading still gives the values of the first write, so the refusal came before the target was
  // replaced.
  EXPECT_EQ(store.read_user_preferences().value(), prefs);
}

TEST(PreferencesStoreTest, FailedWriteLeavesNoTemporaryFile) {
  TempFolder folder;
  // Renaming a file over a folder fails after the new file has been written.
  std::filesystem::create_directory(folder / "user_preferences.json");
  auto over_folder = PreferencesStore(folder / "user_preferences.json").write_user_preferences({});
  ASSERT_FALSE(over_folder.has_value());
  EXPECT_EQ(over_folder.error().display(),
            "cannot set user preferences: failed to write user preferences");
  EXPECT_EQ(folder_names(folder.path()), std::vector<std::string>{"user_preferences.json"});

  // The parent folder is not created on demand; its absence is a failed write with the same
  // context as above.
  auto no_folder = PreferencesStore(folder / "missing" / "p.json").write_user_preferences({});
  ASSERT_FALSE(no_folder.has_value());
  EXPECT_EQ(no_folder.error().cause().display(), "failed to write user preferences");
}

TEST(SchedulerOptionsTest, DefaultsPassWithAnyBatchSize) {
  // The lowest batch size accepted is 1, and there is no upper limit: even the largest u64 passes.
  for (std::uint64_t batch : {std::uint64_t{1}, std::uint64_t{50}, UINT64_MAX}) {
    SchedulerOptions options;
    options.batch_size = batch;
    EXPECT_TRUE(options.validate().has_value()) << batch;
  }
  SchedulerOptions options;
  EXPECT_EQ(options.minimum_average_trials, 1.8f);
  // The upper end of the score range is open: 3.99 passes, while 4.0 is refused in the next test.
  options.minimum_score = 3.99f;
  EXPECT_TRUE(options.validate().has_value());
  // NaN lies neither below nor above a range.
  options.relearn_fraction = std::nanf("");
  options.minimum_fraction = std::nanf("");
  EXPECT_TRUE(options.validate().has_value());
}

// The mastery windows have to cover 0.0 to 5.0 without a break: the end of one must meet the start
// of the next, so with its end at 3.7 window 2 no longer meets window 3. Their shares must add up
// to 1.0. NaN fails both checks, though it passes the range checks above, because here a value has
// to match a number and NaN matches none.
TEST(SchedulerOptionsTest, ValidationNamesTheFirstFailingCheck) {
  struct Case {
    std::string what;
    std::function<void(SchedulerOptions&)> change;
    std::string message;
  };
  const std::string prefix = "invalid scheduler options: ";
  // When several values are wrong, the check that runs first decides: batch size before score, and
  // score before fraction. Reordering the checks in `validate` would therefore change the messages
  // of those rows. Numbers are printed in short form, 4 for 4.0f and 1.1 for 1.1f.
  const std::vector<Case> cases = {
      {"batch 0", [](auto& o) { o.batch_size = 0; }, prefix + "batch_size must be greater than 0"},
      {"batch 0 first",
       [](auto& o) {
         o.batch_size = 0;
         o.max_lessons_in_progress = 0;
         o.minimum_score = -1;
       },
       prefix + "batch_size must be greater than 0"},
      {"relearn", [](auto& o) { o.relearn_fraction = 1.5f; },
       prefix + "relearn_fraction must be between 0.0 and 1.0"},
      {"relearn negative", [](auto& o) { o.relearn_fraction = -0.1f; },
       prefix + "relearn_fraction must be between 0.0 and 1.0"},
      {"score 4", [](auto& o) { o.minimum_score = 4.0f; }, "invalid minimum score: 4"},
      {"score negative", [](auto& o) { o.minimum_score = -0.25f; }, "invalid minimum score: -0.25"},
      {"score before fraction",
       [](auto& o) {
         o.minimum_score = 4.5f;
         o.minimum_fraction = 2.0f;
       },
       "invalid minimum score: 4.5"},
      {"fraction", [](auto& o) { o.minimum_fraction = 1.1f; }, "invalid minimum fraction: 1.1"},
      {"trials", [](auto& o) { o.minimum_average_trials = 0.5f; },
       "invalid minimum average trials: 0.5"},
      {"shares", [](auto& o) { o.mastery_windows[2].share = 0.4f; },
       prefix + "the sum of the percentages of the mastery windows must be 1.0"},
      {"share NaN", [](auto& o) { o.mastery_windows[0].share = std::nanf(""); },
       prefix + "the sum of the percentages of the mastery windows must be 1.0"},
      {"start", [](auto& o) { o.mastery_windows[0].start = 0.01f; },
       prefix + "the new window's range must start at 0.0"},
      {"end", [](auto& o) { o.mastery_windows[4].end = 4.9f; },
       prefix + "the mastered window's range must end at 5.0"},
      {"gap", [](auto& o) { o.mastery_windows[2].end = 3.7f; },
       prefix + "there must be no gaps in the mastery windows"},
      {"gap NaN", [](auto& o) { o.mastery_windows[1].start = std::nanf(""); },
       prefix + "there must be no gaps in the mastery windows"},
      {"lessons", [](auto& o) { o.max_lessons_in_progress = 0; },
       prefix + "max_lessons_in_progress must be greater than 0"},
  };
  for (const auto& c : cases) {
    // Each row starts from fresh defaults, which pass on their own, so a failure comes from the
    // change just applied and not from an earlier row.
    SchedulerOptions options;
    c.change(options);
    auto got = options.validate();
    ASSERT_FALSE(got.has_value()) << c.what;
    EXPECT_EQ(got.error().display(), c.message) << c.what;
    // A failed check is itself the root of the error, so nothing lies beneath it, unlike the
    // errors of the store.
    EXPECT_EQ(got.error().cause(), nullptr) << c.what;
  }
}

}  // namespace
}  // namespace sorvik
