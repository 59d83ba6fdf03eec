/*
 * Checks the state that AppContext shares between the pages: the library, the settings, the course
 * lists and the filter selections. Most cases open the built-in library on a temporary folder and
 * compare that state, or the settings file, with what is expected. Opening works in steps, so the
 * failing cases also check which parts are already in place when a later step fails. The last test
 * covers persist_settings, which depends on the same open library.
 */
#include "context.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app_fixture.h"
#include "exercise_filter.h"
#include "utils.h"
#include "views/settings.h"

namespace praxboard {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

TEST(AppContextTest, OpeningListsCoursesAndWritesNoSettingsFile) {
  TempFolder folder;
  AppContext ctx = AppContext::create();
  ASSERT_TRUE(ctx.open_library(folder.path()).has_value());

  EXPECT_TRUE(ctx.library.read()->engine);
  EXPECT_FALSE(ctx.library.read()->current_exercise.is_none());
  EXPECT_FALSE(ctx.library.read()->exercise_filter.has_value());
  EXPECT_FALSE(ctx.settings.get().show_score_labels);
  EXPECT_FALSE(std::filesystem::exists(settings_path(folder.path())));

  const auto ids = ctx.course_ids.get();
  ASSERT_FALSE(ids.empty());
  // Sorting a copy and comparing it shows that the list was already in the order of
  // sort_course_ids.
  auto sorted = ids;
  sort_course_ids(sorted);
  EXPECT_EQ(ids, sorted);
  std::vector<sorvik::UnitId> leetcode;
  // copy_if keeps the order of the input, so the LeetCode list has to be the full list with the
  // other courses left out and nothing moved.
  std::copy_if(ids.begin(), ids.end(), std::back_inserter(leetcode), [](sorvik::UnitId id) {
    return id.text().find("::leetcode::") != std::string::npos;
  });
  EXPECT_FALSE(leetcode.empty());
  EXPECT_EQ(ctx.leetcode_course_ids.get(), leetcode);
}

TEST(AppContextTest, SettingsFileIsReadAtOpening) {
  TempFolder folder;
  // The unknown key "other" with its nested value must be skipped without making the file invalid.
  write_file(settings_path(folder.path()), R"({"show_score_labels":true,"other":[1,{"a":2}]})");
  AppContext ctx = AppContext::create();
  ASSERT_TRUE(ctx.open_library(folder.path()).has_value());
  EXPECT_TRUE(ctx.settings.get().show_score_labels);
}

TEST(AppContextTest, BadSettingsFileFailsAfterTheEngineIsOpen) {
  struct Case {
    const char* text;
    const char* message_part;
  } cases[] = {
      {"{\"show_score_labels\":true} x", "trailing characters"},
      {"", ""},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    write_file(settings_path(folder.path()), c.text);
    AppContext ctx = AppContext::create();
    auto opened = ctx.open_library(folder.path());
    ASSERT_FALSE(opened.has_value()) << c.text;
    EXPECT_NE(opened.error().display().find(c.message_part), std::string::npos)
        << opened.error().display();
    // The engine is open before the settings are read, so it stays after this failure, while the
    // setting keeps its default and both course lists are empty. A caller cannot take a present
    // engine as proof that opening succeeded.
    EXPECT_TRUE(ctx.library.read()->engine) << c.text;
    EXPECT_FALSE(ctx.settings.get().show_score_labels);
    EXPECT_TRUE(ctx.course_ids.get().empty());
    EXPECT_TRUE(ctx.leetcode_course_ids.get().empty());
  }
}

TEST(AppContextTest, FolderThatCannotBeOpenedLeavesNoEngine) {
  TempFolder folder;
  const auto file = folder.path() / "regular-file";
  write_file(file, "not a folder");
  AppContext ctx = AppContext::create();
  auto opened = ctx.open_library(file);
  ASSERT_FALSE(opened.has_value());
  EXPECT_FALSE(opened.error().display().empty());
  EXPECT_FALSE(ctx.library.read()->engine);
}

// Sets a filter before the library is opened and again after it, as both orders must end with the
// filter in the library.
TEST(AppContextTest, FilterSelectionsAreStoredAndHandedToTheLibrary) {
  AppContext ctx = AppContext::create();
  // Without an engine the filter is only stored.
  ASSERT_TRUE(ctx.set_filter(true, false, {"graph"}, {"easy"}).has_value());
  EXPECT_TRUE(ctx.include_extra.get());
  EXPECT_FALSE(ctx.include_premium.get());
  EXPECT_EQ(ctx.selected_topics.get(), std::vector<std::string>{"graph"});
  EXPECT_EQ(ctx.selected_difficulties.get(), std::vector<std::string>{"easy"});
  EXPECT_EQ(ctx.library.read()->exercise_filter,
            build_exercise_filter(true, false, {"graph"}, {"easy"}));

  TempFolder folder;
  ASSERT_TRUE(ctx.open_library(folder.path()).has_value());
  // The stored selections are applied at the opening; the exercise belongs to the filter.
  EXPECT_TRUE(ctx.library.read()->exercise_filter.has_value());
  const auto course = ctx.library.read()->current_exercise.course_id;
  ASSERT_FALSE(course.empty());
  const auto manifest = ctx.library.read()->engine->read()->get_course_manifest(course);
  ASSERT_TRUE(manifest && manifest->metadata);
  // The topic is metadata of the course, so the manifest is fetched by course id and not by
  // exercise id.
  EXPECT_EQ(manifest->metadata->at("leetcode_topic"), std::vector<std::string>{"graph"});

  // Both types with no topic or difficulty restrict nothing, so this call also removes the "graph"
  // filter stored earlier.
  ASSERT_TRUE(ctx.set_filter(true, true, {}, {}).has_value());
  EXPECT_FALSE(ctx.library.read()->exercise_filter.has_value());
}

TEST(AppContextTest, UnitDisplayNamesFollowTheUnitType) {
  AppContext ctx = AppContext::create();
  // Without a library the type of a unit cannot be looked up, and the id itself is returned.
  EXPECT_EQ(ctx.unit_display_name(sorvik::UnitId("a::leetcode::b::c::d")), "a::leetcode::b::c::d");

  TempFolder folder;
  ASSERT_TRUE(ctx.open_library(folder.path()).has_value());
  const auto state = ctx.library.read()->current_exercise;
  EXPECT_EQ(ctx.unit_display_name(state.exercise_id), exercise_display_name(state.exercise_id));
  EXPECT_EQ(ctx.unit_display_name(state.lesson_id), exercise_display_name(state.lesson_id));
  EXPECT_EQ(ctx.unit_display_name(state.course_id), course_display_name(state.course_id));
  EXPECT_NE(ctx.unit_display_name(state.course_id), state.course_id.str());
  // An id that the open library does not know gets the same treatment as one without a library.
  EXPECT_EQ(ctx.unit_display_name(sorvik::UnitId("x::leetcode::no::such::unit")),
            "x::leetcode::no::such::unit");
}

TEST(PersistSettingsTest, WritesOnlyWithAnOpenLibrary) {
  AppContext ctx = AppContext::create();
  ctx.settings.set(Settings{true});
  // Success here means that there was nothing to do: with no library root the function returns
  // before it tries to save.
  EXPECT_TRUE(views::persist_settings(ctx).has_value());

  TempFolder folder;
  ASSERT_TRUE(ctx.open_library(folder.path()).has_value());
  // Set again after the opening, so the text expected below does not depend on what opening does
  // to the setting.
  ctx.settings.set(Settings{true});
  ASSERT_TRUE(views::persist_settings(ctx).has_value());
  EXPECT_EQ(read_file(settings_path(folder.path())), R"({"show_score_labels":true})");

  // A library whose .sorvik folder went away: the error carries the outermost message only.
  std::filesystem::remove_all(folder.path() / ".sorvik");
  // Saving does not create the missing folder again, so the write fails and the error is returned
  // to the caller.
  auto failed = views::persist_settings(ctx);
  ASSERT_FALSE(failed.has_value());
  EXPECT_FALSE(failed.error().message.empty());
}

}  // namespace
}  // namespace praxboard
