// The mastered list: its rows in id order with display names, and what "Remove" does.
#include "sorvik-ui/mastered_list.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "open_library.h"
#include "shell/component.h"
#include "shell/testing.h"

namespace sorvik_ui::mastered_list {
namespace {

using namespace sorvik_ui::testing;

// Collects the label cells in document order. The "Remove" buttons are not divs, so their text
// stays out, and the empty text sits in a row without py-4, so an empty list gives an empty
// vector.
std::vector<std::string> row_texts(shell::test::Headless& h) {
  std::vector<std::string> out;
  for (const auto& cell : h.find_all("div.py-4 div.text-l")) out.push_back(cell.text);
  return out;
}

// The library here has no engine to ask for marks, and the component has to treat that as an empty
// set. The two cases cover the built-in text, used when empty_text is nullopt, and a caller's text
// replacing it.
TEST(MasteredList, EmptySetShowsTheEmptyText) {
  struct Case {
    std::optional<std::string> empty_text;
    const char* shown;
  };
  const Case cases[] = {
      {std::nullopt, "No mastered exercises, lessons, or courses"},
      {"Nothing mastered yet", "Nothing mastered yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    shell::test::Headless h(shell::component(
        MasteredList,
        MasteredListProps{.empty_text = c.empty_text,
                          .library_context = library_showing(sorvik::ExerciseState::none()),
                          .on_mastered_change = [] {}}));
    // The words belong to the inner div, but a node's text includes that of its descendants, so
    // the outer row reports them too.
    auto row = h.get("div");
    EXPECT_EQ(row.classes(), "flex flex-row items-left text-l my-2");
    EXPECT_EQ(h.get("div div").classes(), "text-l");
    EXPECT_EQ(row.text, c.shown);
  }
}

class MasteredListWithEngine : public ::testing::Test {
 protected:
  // The marks are made in the reverse of the expected row order: e1, arrays, Graphs here against
  // Graphs, arrays, e1 on screen. A list that kept insertion order would therefore fail. The
  // course trees stays unmarked and must not turn up among the rows.
  MasteredListWithEngine()
      : open({{.id = "arrays", .lessons = {{.id = "arrays::basics", .exercises = 2}}},
              {.id = "Graphs", .lessons = {{.id = "Graphs::bfs"}}},
              {.id = "trees", .lessons = {{.id = "trees::dfs", .exercises = 3}}}}) {
    open.master("arrays::basics::e1");
    open.master("arrays");
    open.master("Graphs");
  }

  // Builds the component over the fixture's own signal, so a test sees through open.signal what a
  // click changed. The callback captures this, which holds because each Headless is a local of the
  // test body and is gone before the fixture. The exercise arrays::basics::e1 gets no entry in
  // unit_names on purpose, to exercise the fallback to the id.
  shell::Node list() {
    return shell::component(
        MasteredList,
        MasteredListProps{.library_context = open.signal,
                          .on_mastered_change =
                              [this] {
                                // The signal is free while the callback runs.
                                changes.push_back(open.signal.write()->current_exercise.is_none());
                              },
                          .unit_names = {{sorvik::UnitId("arrays"), "Arrays"},
                                         {sorvik::UnitId("Graphs"), "Graphs (BFS, DFS)"}}});
  }

  OpenLibrary open;
  // One entry per call of on_mastered_change, so the size counts the calls. An entry is true when
  // no exercise was on screen at that moment, which tells whether the reset came before the
  // callback.
  std::vector<bool> changes;
};

TEST_F(MasteredListWithEngine, RowsInByteOrderWithDisplayNames) {
  shell::test::Headless h(list());
  // Upper-case ids sort before lower-case ones; an id without a name shows its own text.
  EXPECT_EQ(row_texts(h),
            (std::vector<std::string>{"Graphs (BFS, DFS)", "Arrays", "arrays::basics::e1"}));
  auto rows = h.find_all("div.py-4");
  ASSERT_EQ(rows.size(), 3u);
  // The stripe follows the row index: rows 0 and 2 get the 50 shade, row 1 the 75 shade.
  EXPECT_EQ(rows[0].classes(), "flex flex-row items-left py-4 bg-sorvik-50");
  EXPECT_EQ(rows[1].classes(), "flex flex-row items-left py-4 bg-sorvik-75");
  EXPECT_EQ(rows[2].classes(), "flex flex-row items-left py-4 bg-sorvik-50");
  auto remove = h.find_all("div.py-4 button", "Remove");
  ASSERT_EQ(remove.size(), 3u);
  EXPECT_EQ(remove[0].classes(),
            "p-2 text-l bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30");
  // The rows stand in the list's place, without a block around them.
  EXPECT_EQ(h.html().rfind("<div class=\"flex flex-row items-left py-4", 0), 0u);
}

TEST_F(MasteredListWithEngine, RemoveUnmarksResetsTheBatchAndReportsTheChange) {
  // Fills the batch and puts an exercise on screen first. Without this the batch would be empty
  // from the start, and the checks after the click would pass even if nothing had been reset.
  auto advanced = open.signal.write()->advance(false);
  ASSERT_TRUE(advanced.has_value()) << advanced.error().display();
  ASSERT_FALSE(open.signal.read()->current_exercise.is_none());
  shell::test::Headless h(list());

  h.click(h.find_all("div.py-4 button", "Remove")[1]);  // "Arrays"
  // Just the course's own mark goes. The exercise arrays::basics::e1 lies inside that course but
  // was marked separately, so its row stays.
  EXPECT_EQ(row_texts(h), (std::vector<std::string>{"Graphs (BFS, DFS)", "arrays::basics::e1"}));
  EXPECT_FALSE(open.signal.read()->is_marked_mastered(sorvik::UnitId("arrays")));
  EXPECT_TRUE(open.signal.read()->batch.empty());
  EXPECT_EQ(changes, std::vector<bool>{true});  // called once, after the batch was reset
  EXPECT_FALSE(h.error());

  // The rows close up after a removal, so index 0 is "Graphs (BFS, DFS)" on the first click and
  // arrays::basics::e1 on the second. The buttons are looked up again for each click because the
  // list has been rendered anew.
  h.click(h.find_all("div.py-4 button", "Remove")[0]);
  h.click(h.find_all("div.py-4 button", "Remove")[0]);
  // One call from the first removal plus two from these clicks.
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(h.get("div").text, "No mastered exercises, lessons, or courses");
}

TEST_F(MasteredListWithEngine, AFailedRemovalGoesToTheBoundaryAndChangesNothingElse) {
  auto advanced = open.signal.write()->advance(false);
  ASSERT_TRUE(advanced.has_value()) << advanced.error().display();
  // A copy taken before the click, so it can be compared with the state afterwards.
  const sorvik::ExerciseState on_screen = open.signal.read()->current_exercise;
  const std::size_t batch = open.signal.read()->batch.size();
  // Deleting from the mastered set now fails; reading it still works.
  sqlite3* db = nullptr;
  // Opens a second connection to the file in which the engine keeps the marks. A trigger is part
  // of the database schema, so it also applies to deletes made through the engine's connection and
  // stays in force after this one is closed.
  ASSERT_EQ(sqlite3_open((open.root() / ".sorvik" / "blacklist.db").c_str(), &db), SQLITE_OK);
  // RAISE(ABORT) makes the DELETE statement fail and undoes what it had changed, so the marks
  // survive the attempt.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER keep BEFORE DELETE ON blacklist "
                         "BEGIN SELECT RAISE(ABORT, 'kept'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  shell::test::Headless h(list());
  h.click(h.find_all("div.py-4 button", "Remove")[0]);
  // Has to stop the test on failure, since the next line dereferences the optional.
  ASSERT_TRUE(h.error());
  EXPECT_FALSE(h.error()->empty());
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(open.signal.read()->current_exercise, on_screen);
  EXPECT_EQ(open.signal.read()->batch.size(), batch);
  // Leaving the error view brings the list back, and its three rows show that the failed removal
  // dropped no mark.
  h.click("button", "Go back");
  EXPECT_EQ(row_texts(h),
            (std::vector<std::string>{"Graphs (BFS, DFS)", "Arrays", "arrays::basics::e1"}));
}

}  // namespace
}  // namespace sorvik_ui::mastered_list
