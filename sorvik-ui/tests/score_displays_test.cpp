// The score tables: a collapsible section of course rows, each with its label or mastered mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "open_library.h"
#include "shell/component.h"
#include "shell/testing.h"
#include "sorvik-ui/course_score.h"
#include "sorvik-ui/section_scores.h"

namespace sorvik_ui {
namespace {

using namespace sorvik_ui::testing;
using course_score::CourseScore;
using course_score::CourseScoreProps;
using section_scores::SectionScores;
using section_scores::SectionScoresProps;

// Goes through one full cycle of the toggle: collapsed, expanded, collapsed again. The courses are
// given in an order that is neither by name nor by id, so sorting them would be noticed.
TEST(SectionScores, CollapsedAtFirstAndExpandedToStripedRows) {
  LibrarySignal library = library_showing(sorvik::ExerciseState::none());
  shell::test::Headless h(shell::component(
      SectionScores, SectionScoresProps{
                         .title = "Leetcode Courses",
                         .courses = {{sorvik::UnitId("c::leetcode::graphs"), "Graphs"},
                                     {sorvik::UnitId("c::leetcode::arrays"), "Arrays"},
                                     {sorvik::UnitId("c::leetcode::heaps"), "Heaps"}},
                         .library_context = library,
                         .show_score_labels = true,
                     }));
  EXPECT_EQ(h.get("div").classes(), "flex flex-col items-left");
  EXPECT_EQ(h.get("div.border-b-2").classes(), "mx-2 my-4 p-2 text-xl border-b-2");
  EXPECT_EQ(h.get("div.border-b-2 div").classes(), "flex flex-row items-left");
  auto toggle = h.get("div.border-b-2 button");
  EXPECT_EQ(toggle.classes(),
            "flex items-center justify-center w-8 h-8 p-2 bg-sorvik-600 text-sorvik-50 "
            "hover:bg-sorvik-900 shadow-md/30");
  EXPECT_EQ(toggle.text, "+");
  // The text of a node joins that of its children without a space, hence the "+" of the button
  // right after the title. The header's "CourseScore" below comes about the same way.
  EXPECT_EQ(h.get("div.border-b-2 div").text, "Leetcode Courses+");
  // While collapsed, the rows are left out of the tree altogether.
  EXPECT_FALSE(h.has("div.mx-6"));

  h.click(toggle);
  EXPECT_EQ(h.get("div.border-b-2 button").text, "-");
  auto header = h.get("div.mx-6 div.border-b-1");
  EXPECT_EQ(header.classes(), "flex flex-row m-2 p-2 text-xl border-b-1");
  EXPECT_EQ(header.text, "CourseScore");
  std::vector<std::string> colours, names, labels;
  for (const auto& row : h.find_all("div.mx-6 div.flex-row")) {
    // The header is a flex-row too, and its border class tells it apart from the course rows.
    if (row.has_class("border-b-1")) continue;
    colours.push_back(row.classes());
  }
  // Cells come as name, score, name, score. When both vectors have the same length the next cell
  // is a name; after a name they differ by one, so the following cell goes to labels. A row with a
  // missing or extra cell would shift the rest and break the comparisons below.
  for (const auto& cell : h.find_all("div.mx-6 div.text-l")) {
    EXPECT_EQ(cell.classes(), "text-l m-2 p-2");
    (names.size() == labels.size() ? names : labels).push_back(cell.text);
  }
  EXPECT_EQ(colours,
            (std::vector<std::string>{"flex flex-row bg-sorvik-50", "flex flex-row bg-sorvik-75",
                                      "flex flex-row bg-sorvik-50"}));
  // The rows keep the order of the courses property.
  EXPECT_EQ(names, (std::vector<std::string>{"Graphs", "Arrays", "Heaps"}));
  // Without an engine every course is not started.
  EXPECT_EQ(labels, (std::vector<std::string>(3, "⭐ Not started")));
  // One such div per course row. The toggle has the w-8 class as well, but it is a button and lies
  // outside mx-6.
  EXPECT_EQ(h.find_all("div.mx-6 div.w-8").size(), 3u);

  // The toggle is looked up again, since the earlier node dates from before the section was
  // expanded.
  h.click("div.border-b-2 button");
  EXPECT_EQ(h.get("div.border-b-2 button").text, "+");
  EXPECT_FALSE(h.has("div.mx-6"));
}

// Sets a course that earned its label by a grade beside one that was marked by hand; the two must
// read differently. The third course is left untouched.
TEST(CourseScore, LabelsFromTheEngineAndTheMasteredMark) {
  OpenLibrary open({{.id = "graphs", .lessons = {{.id = "graphs::bfs"}}},
                    {.id = "arrays", .lessons = {{.id = "arrays::two"}}},
                    {.id = "heaps", .lessons = {{.id = "heaps::top"}}}});
  // The course has one lesson with one exercise, the fixture's default, so this single grade
  // decides the score of the whole course.
  open.grade("graphs::bfs::e0", 4);
  open.master("arrays");
  struct Case {
    const char* course;
    // Without text the label keeps its symbols and drops the words: "🔵🔒 Marked as mastered"
    // becomes "🔵🔒".
    bool with_text;
    const char* label;
  };
  const Case cases[] = {
      {"graphs", true, "🔵 Mastered"},
      {"graphs", false, "🔵"},
      {"arrays", true, "🔵🔒 Marked as mastered"},
      {"arrays", false, "🔵🔒"},
      {"heaps", true, "⭐ Not started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.course) + (c.with_text ? " with text" : ""));
    shell::test::Headless h(shell::component(CourseScore, CourseScoreProps{
                                                              .name = c.course,
                                                              .course_id = sorvik::UnitId(c.course),
                                                              .library_context = open.signal,
                                                              .row_index = 0,
                                                              .show_score_labels = c.with_text,
                                                          }));
    auto cells = h.find_all("div.text-l");
    // Guards the two index accesses below. The name comes first and the label second.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, c.course);
    EXPECT_EQ(cells[1].text, c.label);
  }
}

TEST(CourseScore, FollowsAChangeOfTheLibrary) {
  // Declared before the component, so the component is destroyed first and its copy of the signal
  // does not keep the engine open while the folder is removed.
  OpenLibrary open({{.id = "graphs", .lessons = {{.id = "graphs::bfs"}}}});
  shell::test::Headless h(shell::component(CourseScore, CourseScoreProps{
                                                            .name = "Graphs",
                                                            .course_id = sorvik::UnitId("graphs"),
                                                            .library_context = open.signal,
                                                            .row_index = 1,
                                                            .show_score_labels = true,
                                                        }));
  // An odd row_index gives the 75 shade, the same striping the section shows for its second row.
  EXPECT_EQ(h.get("div").classes(), "flex flex-row bg-sorvik-75");
  EXPECT_TRUE(h.has("div.text-l", "⭐ Not started"));
  // Writes to the engine without touching the signal, so the mounted row has no reason yet to
  // render again.
  open.master("graphs");
  open.signal.write()->reset_batch();  // any change of the context re-renders the row
  // Read from the component mounted at the start, so the new label comes from a fresh query of the
  // engine and not from a new mount.
  EXPECT_TRUE(h.has("div.text-l", "🔵🔒 Marked as mastered"));
}

}  // namespace
}  // namespace sorvik_ui
