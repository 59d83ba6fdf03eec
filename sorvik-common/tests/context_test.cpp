/*
 * Checks a LibraryContext over the built-in course data: what its calls do before opening, how
 * opening fails, and how advancing, grading, filtering and mastered marks change the current
 * exercise and the batch. A test typically opens a context in the fixture's temporary folder, puts
 * a grade on the current card and then advances. Whether the grade was recorded is judged by
 * counting rows in the statistics database over a separate connection, so the count covers what
 * reached the file and not what the context holds in memory.
 */
#include "sorvik-common/context.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "praxboard/builtin_course_data.h"

namespace sorvik {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty library folder of its own, so files written by one test cannot change
// the counts of another.
class LibraryContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test runs going on at the same time, and the test name separates
    // tests within one process.
    root_ = fs::temp_directory_path() /
            ("prax-context-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so an aborted run may have left a folder of this name, whose rows
    // trial_count() would count.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  Result<void> open(LibraryContext& library) {
    return library.load_builtin_library(root_, praxboard_course_data(),
                                        praxboard_course_data_key());
  }

  // Trials recorded in practice_stats.db, read with a connection of our own.
  int trial_count() {
    sqlite3* db = nullptr;
    // Stays -1 if the file cannot be opened or the query fails, so a missing database is not
    // mistaken for one without trials.
    int count = -1;
    if (sqlite3_open_v2((root_ / ".sorvik" / "practice_stats.db").c_str(), &db,
                        SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM practice_stats;", -1, &stmt, nullptr) ==
              SQLITE_OK &&
          sqlite3_step(stmt) == SQLITE_ROW) {
        count = sqlite3_column_int(stmt, 0);
      }
      // The statement is finalized before the connection is closed, because sqlite3_close()
      // refuses while a statement is open. After a failed prepare it is null, which is allowed
      // here.
      sqlite3_finalize(stmt);
    }
    // Stands outside the if because sqlite3_open_v2() usually hands back a handle even when it
    // fails.
    sqlite3_close(db);
    return count;
  }

  // Only chooses the level; a later advance(true) records it. An exercise that is not a flashcard
  // is left unchanged, without a failure.
  static void grade(LibraryContext& library, std::uint8_t level) {
    if (auto* card = std::get_if<ExerciseState::Flashcard>(&library.current_exercise.content)) {
      card->selected_score = level;
    }
  }

  static ExerciseFilter unit_filter(decltype(UnitFilter::variant) variant) {
    return ExerciseFilter{ExerciseFilter::UnitFilter{UnitFilter{std::move(variant)}}};
  }

  // Library folder of the running test; the statistics database lies in its .sorvik subfolder.
  fs::path root_;
};

TEST_F(LibraryContextTest, WithoutAnEngineEverythingSucceedsWithoutEffect) {
  LibraryContext library;
  EXPECT_TRUE(library.advance(true));
  EXPECT_TRUE(library.mark_course_mastered());
  EXPECT_TRUE(library.unmark_mastered(UnitId("x")));
  EXPECT_TRUE(library.current_exercise.is_none());
  EXPECT_FALSE(library.is_marked_mastered(UnitId("x")));
  EXPECT_TRUE(library.mastered_unit_ids().empty());
  EXPECT_EQ(library.unit_score(UnitId("x")), 0.0f);
  EXPECT_EQ(library.render_instructions(), "");

  // A filter set before opening is stored and used by the opening.
  ExerciseFilter nothing = unit_filter(UnitFilter::CourseFilter{{UnitId("no::such::course")}});
  // The filter names a course the data does not have, so opening succeeds with nothing to show,
  // and the lack of exercises becomes an error only at the next advance().
  EXPECT_TRUE(library.set_filter(nothing));
  ASSERT_TRUE(library.exercise_filter);
  ASSERT_TRUE(open(library));
  EXPECT_TRUE(library.current_exercise.is_none());
  EXPECT_TRUE(library.batch.empty());
  auto advanced = library.advance(false);
  ASSERT_FALSE(advanced);
  EXPECT_EQ(advanced.error().display(), "No exercises available");
}

TEST_F(LibraryContextTest, OpeningFailuresLeaveTheContextAsItWas) {
  LibraryContext library;
  auto bad_key = library.load_builtin_library(root_, praxboard_course_data(), {});
  ASSERT_FALSE(bad_key);
  EXPECT_EQ(bad_key.error().display(), "course data obfuscation key cannot be empty");
  EXPECT_FALSE(library.engine);
  EXPECT_FALSE(library.library_root);

  // A regular file is no library folder.
  fs::path file = root_ / "file";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the load.
  std::ofstream(file) << "x";
  ASSERT_FALSE(
      library.load_builtin_library(file, praxboard_course_data(), praxboard_course_data_key()));
  EXPECT_FALSE(library.engine);
}

TEST_F(LibraryContextTest, PracticeLoopRecordsEachGradeOnce) {
  LibraryContext library;
  ASSERT_TRUE(open(library));
  ASSERT_TRUE(library.engine);
  ASSERT_FALSE(library.current_exercise.is_none());
  EXPECT_EQ(library.library_root, root_);

  // Exercises come from the end of the batch.
  if (!library.batch.empty()) {
    // Copied, because advance() may change the batch that a reference would point into.
    UnitId expected_next = library.batch.back().id;
    ASSERT_TRUE(library.advance(false));
    EXPECT_EQ(library.current_exercise.exercise_id, expected_next);
  }
  // Zero instead of -1 also shows that opening has created the database and its table.
  EXPECT_EQ(trial_count(), 0);

  UnitId graded = library.current_exercise.exercise_id;
  grade(library, 4);
  ASSERT_TRUE(library.advance(true));
  EXPECT_EQ(trial_count(), 1);
  EXPECT_GT(library.unit_score(graded), 0.0f);

  // The empty state records nothing.
  library.reset_batch();
  ASSERT_TRUE(library.advance(true));
  EXPECT_EQ(trial_count(), 1);
  EXPECT_FALSE(library.current_exercise.is_none());
}

// The grade is written before the next exercise is sought, so one row exists although advance()
// fails. The current exercise has to be cleared as well, or the second advance(true) would record
// the same grade again.
TEST_F(LibraryContextTest, RecordedGradeIsNotRecordedAgainWhenNoExerciseFollows) {
  LibraryContext library;
  ASSERT_TRUE(open(library));
  UnitId lesson = library.current_exercise.lesson_id;
  ASSERT_TRUE(library.set_filter(unit_filter(UnitFilter::LessonFilter{{lesson}})));
  ASSERT_FALSE(library.current_exercise.is_none());
  // Master the lesson behind the context's back: the next batch under the filter is empty.
  ASSERT_TRUE(library.engine->write()->add_to_blacklist(lesson));
  // Exercises fetched before the lesson was mastered would otherwise be served first, and no new
  // batch would be asked for.
  library.batch.clear();
  grade(library, 2);
  auto advanced = library.advance(true);
  ASSERT_FALSE(advanced);
  EXPECT_EQ(advanced.error().display(), "No exercises available");
  EXPECT_EQ(trial_count(), 1);
  EXPECT_TRUE(library.current_exercise.is_none());
  EXPECT_FALSE(library.advance(true));
  EXPECT_EQ(trial_count(), 1);
}

TEST_F(LibraryContextTest, MasteredMarksLeaveTheUnitsOut) {
  LibraryContext library;
  ASSERT_TRUE(open(library));
  UnitId lesson = library.current_exercise.lesson_id;
  UnitId course = library.current_exercise.course_id;
  ASSERT_TRUE(library.mark_lesson_mastered());
  EXPECT_TRUE(library.current_exercise.is_none());
  EXPECT_TRUE(library.batch.empty());
  EXPECT_TRUE(library.is_marked_mastered(lesson));
  EXPECT_EQ(library.mastered_unit_ids(), std::vector<UnitId>{lesson});
  // Looks at up to twenty exercises, and stops early if the data has no others to offer.
  for (int i = 0; i < 20; ++i) {
    if (!library.advance(false)) break;
    EXPECT_NE(library.current_exercise.lesson_id, lesson);
  }

  library.reset_batch();
  auto failed = library.mark_course_mastered();
  ASSERT_FALSE(failed);
  // The message ends in a space because the empty state has an empty exercise id.
  EXPECT_EQ(failed.error().display(), "Failed to get lesson ID for exercise ");

  ASSERT_TRUE(library.unmark_mastered(lesson));
  EXPECT_FALSE(library.is_marked_mastered(lesson));
  (void)course;
}

// Which texts exist depends on the data, so the expected form is chosen from the manifests: two
// texts give headings and a rule, a single one goes without the course heading, and none gives an
// empty string.
TEST_F(LibraryContextTest, InstructionsCombineCourseAndLesson) {
  LibraryContext library;
  ASSERT_TRUE(open(library));
  std::string html = library.render_instructions();
  auto course = library.engine->read()->get_course_manifest(library.current_exercise.course_id);
  auto lesson = library.engine->read()->get_lesson_manifest(library.current_exercise.lesson_id);
  ASSERT_TRUE(course && lesson);
  const bool course_text = !asset_text(course->instructions, "").empty();
  const bool lesson_text = !asset_text(lesson->instructions, "").empty();
  if (course_text && lesson_text) {
    EXPECT_NE(html.find("<h2>Course Instructions</h2>"), std::string::npos);
    EXPECT_NE(html.find("<hr />"), std::string::npos);
    EXPECT_LT(html.find("Course Instructions"), html.find("Lesson Instructions"));
  } else if (course_text || lesson_text) {
    EXPECT_EQ(html.find("Course Instructions"), std::string::npos);
    EXPECT_FALSE(html.empty());
  } else {
    EXPECT_EQ(html, "");
  }
}

}  // namespace
}  // namespace sorvik
