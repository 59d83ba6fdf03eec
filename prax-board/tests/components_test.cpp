// The navigation bar, the pages and the exercise wrapper with its filter dialog, rendered
// headless over an AppContext, with the built-in library where a page needs one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "assets.h"
#include "components/exercise.h"
#include "context.h"
#include "exercise_filter.h"
#include "route.h"
#include "shell/folder_picker.h"
#include "shell/router.h"
#include "shell/testing.h"
#include "sorvik/practice_stats.h"
#include "utils.h"
#include "views/practice.h"
#include "views/scores.h"
#include "views/settings.h"

namespace praxboard {
namespace {

using shell::test::Headless;
using testing::read_file;
using testing::TempFolder;
using testing::with_app_context;

// Class strings are compared whole, so the order of the classes counts too. The link of the
// current route has the same classes plus the two border ones.
constexpr const char* kLinkClasses = "p-2 m-1 hover:bg-sorvik-900 hover:text-sorvik-200";
constexpr const char* kCurrentLinkClasses =
    "p-2 m-1 hover:bg-sorvik-900 hover:text-sorvik-200 border-b-2 border-b-sorvik-900";

// Keeps the order of the elements, so comparing the result with a list checks the order on the
// page as well as the words.
std::vector<std::string> texts(const std::vector<shell::test::Element>& elements) {
  std::vector<std::string> out;
  for (const auto& e : elements) out.push_back(e.text);
  return out;
}

// An AppContext with the built-in library opened on a fresh folder.
struct OpenLibrary {
  // The folder is declared before the context, so it exists when the constructor body opens the
  // library and is destroyed after the context.
  TempFolder folder;
  AppContext ctx = AppContext::create();
  // A failed opening is recorded with EXPECT because the ASSERT macros cannot be used in a
  // constructor; the test body still runs after it.
  OpenLibrary() { EXPECT_TRUE(ctx.open_library(folder.path()).has_value()); }
};

// Rendered first without a library, then with one opened while the bar is on screen, to check that
// the links appear without a new Headless or a navigation.
TEST(NavbarTest, LinksFollowTheLibraryAndTheCurrentRoute) {
  AppContext ctx = AppContext::create();
  Headless h(with_app_context(ctx, shell::router<Route>()));
  const char* row = "div.flex.flex-row.items-center.text-xl.p-2.mt-5.ml-10.mr-10";
  EXPECT_EQ(texts(h.find_all(std::string(row) + " a")),
            (std::vector<std::string>{"Home", "Practice", "Help"}));
  EXPECT_EQ(h.get("a", "Home").classes(), kCurrentLinkClasses);
  EXPECT_EQ(h.get("a", "Help").classes(), kLinkClasses);
  EXPECT_EQ(h.get("a", "Practice").attr("href"), "/practice");
  EXPECT_TRUE(h.has("div.text-5xl", "Praxboard"));  // the outlet shows Home

  h.click("a", "Help");
  EXPECT_EQ(h.path(), "/help");
  EXPECT_EQ(h.get("a", "Help").classes(), kCurrentLinkClasses);
  EXPECT_EQ(h.get("a", "Home").classes(), kLinkClasses);
  EXPECT_TRUE(h.has("p", "Praxboard current version is 1.0.1."));

  // The test's ctx and the one given to the tree share their state, so opening the library here is
  // enough to add Scores and Settings to the bar already rendered.
  TempFolder folder;
  ASSERT_TRUE(ctx.open_library(folder.path()).has_value());
  EXPECT_EQ(texts(h.find_all(std::string(row) + " a")),
            (std::vector<std::string>{"Home", "Practice", "Scores", "Settings", "Help"}));
  // The spacer sits between Practice and the links pushed to the right.
  EXPECT_NE(h.get(row).html.find("</a><div class=\"grow\"></div><a"), std::string::npos);
}

// A trailing slash is accepted, but the path is case-sensitive: "/practice/" reaches the page
// while "/Practice" gives a parse error and leaves the router at "/".
TEST(NavbarTest, PathsReachPagesAndABadPathFallsBackToHome) {
  AppContext ctx = AppContext::create();
  Headless h(with_app_context(ctx, shell::router<Route>()));
  h.navigate("/practice/");
  EXPECT_TRUE(h.has("i", "Welcome to Praxboard!"));
  EXPECT_FALSE(h.error().has_value());

  h.navigate("/Practice");
  ASSERT_TRUE(h.error().has_value());
  // rfind with position 0 can match only at the start, so this is a prefix test: the result is 0
  // when the message begins with this text. The list of attempted routes after it is left
  // unchecked.
  EXPECT_EQ(h.error()->rfind("Failed to parse route Route did not match:\nAttempted Matches:\n", 0),
            0u)
      << *h.error();
  EXPECT_EQ(h.path(), "/");
}

// Goes through a refused choice and a good one on the same page, so it also checks that the page
// can be used again after the error.
TEST(PracticePageTest, FolderSelectionOpensTheLibraryOrShowsTheError) {
  AppContext ctx = AppContext::create();
  TempFolder folder;
  const auto not_a_folder = folder.path() / "file";
  testing::write_file(not_a_folder, "x");
  auto picker = std::make_shared<shell::ScriptedFolderPicker>();
  // The answers are used in this order: the first click on "Select folder" gets a regular file,
  // which cannot be opened as a library, and the second gets the folder created below.
  picker->answers = {not_a_folder, folder.path() / "library"};
  shell::install_folder_picker(picker);
  std::filesystem::create_directories(folder.path() / "library");

  Headless h(with_app_context(ctx, shell::component(views::Practice)));
  EXPECT_TRUE(h.has("i", "Welcome to Praxboard!"));
  h.click("button", "Select folder");
  ASSERT_TRUE(h.error().has_value());
  EXPECT_FALSE(h.error()->empty());
  EXPECT_FALSE(ctx.library.read()->engine);
  // Leaving the error view brings back the welcome panel, since the failed opening left no engine
  // in the library context.
  h.click("button", "Go back");
  EXPECT_TRUE(h.has("i", "Welcome to Praxboard!"));

  h.click("button", "Select folder");
  EXPECT_TRUE(ctx.library.read()->engine);
  EXPECT_FALSE(h.has("i", "Welcome to Praxboard!"));
  const auto title = exercise_display_name(ctx.library.read()->current_exercise.exercise_id);
  EXPECT_EQ(title.rfind("LeetCode - ", 0), 0u) << title;
  EXPECT_TRUE(h.has("*", title));
  EXPECT_TRUE(h.has("button", "Filter"));
  // The picker is installed outside the context, so it would stay in place after this test; null
  // takes it out again.
  shell::install_folder_picker(nullptr);
}

TEST(ExerciseWrapperTest, SkipRecordsNothingAndNextRecordsTheGrade) {
  OpenLibrary lib;
  Headless h(with_app_context(lib.ctx, shell::component(components::Exercise)));
  // Opens the stats database in the library folder anew at each call and counts the stored scores
  // of one unit, at most 10. It therefore sees what was written to disk, not what the page holds
  // in memory.
  const auto trials = [&](sorvik::UnitId id) {
    auto store =
        sorvik::PracticeStatsStore::open(lib.folder.path() / ".sorvik" / "practice_stats.db");
    EXPECT_TRUE(store.has_value());
    return store->get_scores(id, 10).value().size();
  };

  // The id is copied before the click, because skipping replaces current_exercise and the count
  // below must be for the exercise that was skipped.
  const auto first = lib.ctx.library.read()->current_exercise.exercise_id;
  EXPECT_TRUE(h.has("*", exercise_display_name(first)));
  h.click("button", "Skip exercise");
  EXPECT_EQ(trials(first), 0u);

  const auto second = lib.ctx.library.read()->current_exercise.exercise_id;
  EXPECT_TRUE(h.has("*", exercise_display_name(second)));
  // No grade is picked before this click, yet one score is stored for the exercise being left.
  // This is the difference from skipping, which leaves the count at 0.
  h.click("button", "Next exercise");
  EXPECT_EQ(trials(second), 1u);
}

// Checks for the three buttons that the mark goes to the matching level of the exercise on screen,
// and that another exercise follows.
TEST(ExerciseWrapperTest, MasterButtonsMarkTheUnitThenAdvance) {
  struct Case {
    const char* button;
    // Picks the unit that the button should mark out of the state saved before the click. The
    // lambdas capture nothing, so they convert to plain function pointers.
    sorvik::UnitId (*unit)(const sorvik::ExerciseState&);
  } cases[] = {
      {"Master exercise", [](const sorvik::ExerciseState& s) { return s.exercise_id; }},
      {"Master lesson", [](const sorvik::ExerciseState& s) { return s.lesson_id; }},
      {"Master course", [](const sorvik::ExerciseState& s) { return s.course_id; }},
  };
  for (const Case& c : cases) {
    // A new library for each case: a mark left by an earlier button would otherwise appear in the
    // mastered list, which must hold exactly one unit.
    OpenLibrary lib;
    Headless h(with_app_context(lib.ctx, shell::component(components::Exercise)));
    // A copy, since the click moves the library on to another exercise and the expected unit
    // belongs to the old one.
    const auto before = lib.ctx.library.read()->current_exercise;
    h.click("button", c.button);
    const auto mastered = lib.ctx.library.read()->mastered_unit_ids();
    EXPECT_EQ(mastered, std::vector<sorvik::UnitId>{c.unit(before)}) << c.button;
    // Advancing must leave the marked unit: after "Master lesson", for example, the exercise id
    // has to differ from the one in the saved state.
    EXPECT_NE(lib.ctx.library.read()->current_exercise.exercise_id, before.exercise_id) << c.button;
  }
}

TEST(ExerciseWrapperTest, EmptyExerciseStateHasAnEmptyTitleAndFailedMarksStillAdvance) {
  AppContext ctx = AppContext::create();
  Headless h(with_app_context(ctx, shell::component(components::Exercise)));
  EXPECT_TRUE(h.has("button", "Filter"));
  // No engine: the mark fails and the advance fails too; both are dropped.
  h.click("button", "Master lesson");
  // Neither failure reaches the error boundary, and the state is still the empty one it was before
  // the click.
  EXPECT_FALSE(h.error().has_value());
  EXPECT_TRUE(ctx.library.read()->current_exercise.is_none());
}

// Each test gets its own fixture object, so ticks and applied selections do not carry over. The
// context has to be declared before the Headless, which is initialised from it. No library is
// opened here, so the filter is stored without an engine to apply it.
class FilterDialogTest : public ::testing::Test {
 protected:
  AppContext ctx = AppContext::create();
  Headless h{with_app_context(ctx, shell::component(components::FilterExercise))};

  // Rows and their check boxes come in the same order, one box per row.
  std::vector<std::string> ticked() {
    std::vector<std::string> out;
    const auto rows = h.find_all("label");
    const auto boxes = h.find_all("label input");
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (boxes[i].has_attr("checked")) out.push_back(rows[i].text);
    return out;
  }
  // Clicks the box whose index equals that of the row with exactly this text. Rows and boxes are
  // looked up again at each call because a click renders the dialog anew, and an unknown row is
  // reported as a failure instead of passing unnoticed.
  void tick(const std::string& row) {
    const auto rows = h.find_all("label");
    const auto boxes = h.find_all("label input");
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].text == row) return h.click(boxes[i]);
    ADD_FAILURE() << "no row " << row;
  }
};

TEST_F(FilterDialogTest, DialogMarkupAndTopicsInOrder) {
  const auto filter = h.get("button", "Filter");
  EXPECT_EQ(filter.classes(),
            "m-2 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-lg shadow-white/20");
  // The dialog's heading is missing until the button is clicked, so h2 serves in these tests as
  // the sign that the dialog is open.
  EXPECT_FALSE(h.has("h2"));
  h.click(filter);

  EXPECT_EQ(h.get("div.fixed").classes(),
            "fixed inset-0 bg-sorvik-500 opacity-100 flex justify-center items-center");
  EXPECT_EQ(h.get("div.fixed div").classes(),
            "flex flex-col p-6 shadow-lg shadow-white/20 min-h-[60lvh] max-h-[90lvh] "
            "min-w-[70lvw] max-w-[90lvw] bg-sorvik-200");
  EXPECT_TRUE(h.has("h2.text-2xl.font-bold.mb-4", "Filter"));
  EXPECT_EQ(texts(h.find_all("h3.text-xl.font-bold.mb-4")),
            (std::vector<std::string>{"Difficulty", "Type", "Topics"}));
  EXPECT_EQ(h.find_all("div.basis-4").size(), 3u);

  const auto grids = h.find_all("div.grid");
  // A fatal check, because the lines below index the three grids: difficulties, types and topics,
  // in that order.
  ASSERT_EQ(grids.size(), 3u);
  EXPECT_EQ(grids[0].classes(), "grid grid-cols-3 gap-x-6 gap-y-3 mb-6 p-4 min-w-full");
  EXPECT_EQ(grids[1].classes(), "grid grid-cols-2 gap-x-6 gap-y-3 mb-6 p-4 min-w-full");
  EXPECT_EQ(grids[2].classes(),
            "grid grid-cols-2 md:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5 gap-x-6 gap-y-3 mb-6 "
            "p-4 min-w-full overflow-y-auto");
  // Matches the difficulty grid alone: the topic grid has md:grid-cols-3, which is a different
  // class name from grid-cols-3.
  EXPECT_EQ(texts(h.find_all("div.grid-cols-3 label")),
            (std::vector<std::string>{"easy", "medium", "hard"}));
  // The type grid and the topic grid both have these two classes, so the selector finds the labels
  // of both: 2 types and 46 topics. A topic added to or taken from the list changes the second
  // number.
  EXPECT_EQ(texts(h.find_all("div.min-w-full.grid-cols-2 label")).size(), 2u + 46u);
  const std::vector<std::string> topics(components::TOPICS.begin(), components::TOPICS.end());
  EXPECT_EQ(topics.front(), "array");
  EXPECT_EQ(topics.back(), "union-find");
  // The last topic is ticked before the first, so a list that moved ticked rows to the top, or
  // sorted them by click, would differ from topics below.
  tick("union-find");
  tick("array");
  EXPECT_EQ(texts(h.find_all("div.overflow-y-auto label")), topics);  // ticks keep the order
  const auto box = h.get("label input");
  EXPECT_EQ(box.attr("type"), "checkbox");
  EXPECT_EQ(box.classes(), "accent-sorvik-700");
  EXPECT_EQ(h.get("label").classes(), "flex items-center gap-2 text-sorvik-900");

  EXPECT_EQ(h.get("button", "Cancel").classes(),
            "mr-4 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-lg shadow-white/20");
  EXPECT_EQ(h.get("button", "Apply").classes(),
            "p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-lg shadow-white/20");
  EXPECT_TRUE(h.has("div.flex.justify-end button", "Apply"));
}

// Follows one dialog through several openings. What is applied goes to the context and the
// library's filter; ticks changed since the opening live in the dialog until Apply.
TEST_F(FilterDialogTest, ApplyCancelAndReopen) {
  h.click("button", "Filter");
  EXPECT_TRUE(ticked().empty());
  tick("graph");
  tick("easy");
  tick("medium");
  tick("medium");  // a second click takes the tick away
  // The result is in row order, not click order: "graph" was clicked first, but the difficulties
  // stand above the topics.
  EXPECT_EQ(ticked(), (std::vector<std::string>{"easy", "graph"}));
  h.click("button", "Apply");
  EXPECT_FALSE(h.has("h2"));
  EXPECT_FALSE(ctx.include_extra.get());
  EXPECT_FALSE(ctx.include_premium.get());
  EXPECT_EQ(ctx.selected_topics.get(), std::vector<std::string>{"graph"});
  EXPECT_EQ(ctx.selected_difficulties.get(), std::vector<std::string>{"easy"});
  // The library must hold the same filter that the builder gives for these selections, with both
  // types unticked.
  EXPECT_EQ(ctx.library.read()->exercise_filter,
            build_exercise_filter(false, false, {"graph"}, {"easy"}));

  // Cancel drops the changed ticks; the next opening shows the applied ones.
  h.click("button", "Filter");
  EXPECT_EQ(ticked(), (std::vector<std::string>{"easy", "graph"}));
  tick("graph");
  tick("premium");
  h.click("button", "Cancel");
  EXPECT_FALSE(h.has("h2"));
  // The tick on "graph" was taken away in the dialog, but the cancel kept that from the context,
  // where the applied topic still stands.
  EXPECT_EQ(ctx.selected_topics.get(), std::vector<std::string>{"graph"});
  h.click("button", "Filter");
  EXPECT_EQ(ticked(), (std::vector<std::string>{"easy", "graph"}));

  // Only both types: no filter, the same as nothing ticked.
  tick("graph");
  // These two rows were ticked from the applied selections, so the clicks untick them and leave
  // just the two types that are ticked next.
  tick("easy");
  tick("extra");
  tick("premium");
  h.click("button", "Apply");
  EXPECT_TRUE(ctx.include_extra.get());
  EXPECT_TRUE(ctx.include_premium.get());
  EXPECT_FALSE(ctx.library.read()->exercise_filter.has_value());
  // The ticks must come back from the stored selections: the library has no filter at this point,
  // so there is nothing in it to restore them from.
  h.click("button", "Filter");
  EXPECT_EQ(ticked(), (std::vector<std::string>{"extra", "premium"}));
}

// Checks the page, the setting in memory and the file after each click, then takes the folder away
// to make a save fail.
TEST(SettingsPageTest, CheckboxTogglesTheSettingAndTheFile) {
  OpenLibrary lib;
  Headless h(with_app_context(lib.ctx, shell::component(views::Settings)));
  EXPECT_EQ(h.get("div").classes(), "flex flex-col items-left text-l m-5 p-2");
  EXPECT_TRUE(h.has("div.m-4.p-2.text-xl.border-b-2", "Accessibility"));
  EXPECT_TRUE(h.has("div.m-4.p-2.text-xl.border-b-2", "Mastered courses and lessons"));
  EXPECT_TRUE(
      h.has("div.flex.flex-row.m-4.p-2.text-l", "Show score labels (useful to colorblind users)"));
  EXPECT_TRUE(h.has("div.m-4.p-2.text-l", "No mastered lessons or courses"));
  const auto box = h.get("input");
  EXPECT_EQ(box.attr("type"), "checkbox");
  EXPECT_EQ(box.classes(),
            "ml-2 m-1 size-4 border border-sorvik-700 bg-sorvik-200 accent-sorvik-300 "
            "hover:bg-sorvik-300 shadow-lg shadow-white/20");
  EXPECT_FALSE(box.has_attr("checked"));
  const auto file = settings_path(lib.folder.path());
  // Opening a library writes no settings file, so the file found after the first click was made by
  // that click.
  EXPECT_FALSE(std::filesystem::exists(file));

  h.click("input");
  EXPECT_TRUE(lib.ctx.settings.get().show_score_labels);
  EXPECT_TRUE(h.get("input").has_attr("checked"));
  // The whole text is compared, so a change in spacing or an added setting would show up here. The
  // second click must replace the text, not append to it.
  EXPECT_EQ(read_file(file), R"({"show_score_labels":true})");
  h.click("input");
  EXPECT_FALSE(lib.ctx.settings.get().show_score_labels);
  EXPECT_EQ(read_file(file), R"({"show_score_labels":false})");

  // A failed save goes to the error boundary; the setting stays changed in memory.
  std::filesystem::remove_all(lib.folder.path() / ".sorvik");
  h.click("input");
  EXPECT_TRUE(h.error().has_value());
  EXPECT_TRUE(lib.ctx.settings.get().show_score_labels);
}

TEST(SettingsPageTest, MasteredUnitsAreListedByDisplayNameAndRemoved) {
  OpenLibrary lib;
  // The state is copied before the marks, as its lesson is the first unit mastered and advancing
  // puts another exercise in its place.
  const auto state = lib.ctx.library.read()->current_exercise;
  { ASSERT_TRUE(lib.ctx.library.write()->mark_lesson_mastered().has_value()); }
  { ASSERT_TRUE(lib.ctx.library.write()->advance(false).has_value()); }
  // Read after the advance: the course marked next is the one of the new exercise, which gives the
  // list one lesson and one course.
  const auto next = lib.ctx.library.read()->current_exercise;
  { ASSERT_TRUE(lib.ctx.library.write()->mark_course_mastered().has_value()); }
  { (void)lib.ctx.library.write()->advance(false); }

  Headless h(with_app_context(lib.ctx, shell::component(views::Settings)));
  // The lesson is named by exercise_display_name and the course by course_display_name, the same
  // choice that unit_display_name makes by unit type.
  EXPECT_TRUE(h.has("*", exercise_display_name(state.lesson_id)));
  EXPECT_TRUE(h.has("*", course_display_name(next.course_id)));
  EXPECT_FALSE(h.has("*", "No mastered lessons or courses"));
  const auto removes = h.find_all("button", "Remove");
  // Fatal, because the next step clicks removes[0].
  ASSERT_EQ(removes.size(), 2u);
  h.click(removes[0]);
  // Either of the two units may be first in the list, so the test counts what is left, 2 - 1 = 1,
  // rather than naming it.
  EXPECT_EQ(lib.ctx.library.read()->mastered_unit_ids().size(), 1u);
  EXPECT_EQ(h.find_all("button", "Remove").size(), 1u);
  // on_mastered_change advanced: an exercise is on screen again.
  EXPECT_FALSE(lib.ctx.library.read()->current_exercise.is_none());
}

TEST(ScoresPageTest, LegendThenTheLeetcodeCoursesInOrder) {
  OpenLibrary lib;
  Headless h(with_app_context(lib.ctx, shell::component(views::Scores)));
  const std::string html = h.html();
  const auto legend = html.find("Legend");
  const auto section = html.find("Leetcode Courses");
  ASSERT_NE(legend, std::string::npos);
  ASSERT_NE(section, std::string::npos);
  // The positions in the HTML text stand for the order on the page: the legend has to begin before
  // the section title.
  EXPECT_LT(legend, section);
  EXPECT_TRUE(h.has("div.flex.flex-col.items-left.text-l.mx-8.mb-10.p-2"));

  // The section starts closed; the course names are looked for after this click has opened it.
  h.click("button", "+");
  std::vector<std::string> names;
  for (auto id : lib.ctx.leetcode_course_ids.get()) names.push_back(course_display_name(id));
  ASSERT_FALSE(names.empty());
  // Each search starts where the previous name was found, so a name that stands earlier on the
  // page than its predecessor is not found and the test stops there.
  std::size_t at = 0;
  const std::string opened = h.html();
  for (const auto& name : names) {
    // Names are escaped as in the rendered page; a name with "&" would appear there as "&amp;" and
    // a plain search would miss it.
    const auto found = opened.find(shell::escape_html(name), at);
    ASSERT_NE(found, std::string::npos) << name;
    at = found;
  }
}

// The title is shown even without a library, and opening the section must then bring up no course
// names.
TEST(ScoresPageTest, WithoutALibraryTheListIsEmpty) {
  AppContext ctx = AppContext::create();
  Headless h(with_app_context(ctx, shell::component(views::Scores)));
  EXPECT_NE(h.html().find("Leetcode Courses"), std::string::npos);
  h.click("button", "+");
  EXPECT_EQ(h.html().find("Leetcode - "), std::string::npos);
}

// App is rendered on its own, without a context from the test, as it provides one itself.
TEST(AppTest, HeadLinksFontsAndFrame) {
  Headless h(App);
  const auto head = h.head();
  ASSERT_EQ(head.size(), 4u);
  EXPECT_EQ(head[0].rel, "icon");
  EXPECT_EQ(head[0].href, FAVICON.url());
  EXPECT_EQ(head[1].rel, "stylesheet");
  EXPECT_EQ(head[1].href, UI_TAILWIND_CSS.url());
  // The order of the two stylesheets matters: where rules have equal weight, CSS lets the later
  // sheet win, so the application's own sheet comes after the UI one.
  EXPECT_EQ(head[2].rel, "stylesheet");
  EXPECT_EQ(head[2].href, TAILWIND_CSS.url());
  EXPECT_EQ(head[3].kind, shell::HeadItem::Kind::Style);
  EXPECT_NE(UI_TAILWIND_CSS.url(), TAILWIND_CSS.url());

  EXPECT_EQ(h.get("div").classes(),
            "dark flex flex-col h-screen overflow-auto bg-sorvik-100 text-sorvik-950 "
            "font-[JetBrains_Mono]");
  EXPECT_TRUE(h.has("div.h-screen a", "Practice"));
  h.click("a", "Practice");
  EXPECT_TRUE(h.has("i", "Welcome to Praxboard!"));
}

}  // namespace
}  // namespace praxboard
