// A small course library built in memory and opened on a temporary folder, for the components
// that query the engine (scores, mastered marks, instructions).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "base/temp_folder.h"
#include "sorvik-ui/library_signal.h"
#include "sorvik/practice_engine.h"

namespace sorvik_ui::testing {

// The id also serves as the lesson's name and as the prefix of its exercise ids. The defaults let
// a test name just the id and get a lesson with one exercise.
struct FixtureLesson {
  std::string id;
  int exercises = 1;  // named <lesson>::e0, <lesson>::e1, ...
  std::optional<std::string> instructions = std::nullopt;
};

struct FixtureCourse {
  std::string id;
  std::vector<FixtureLesson> lessons;
  // When left at nullopt, the manifest's instructions stay unset.
  std::optional<std::string> instructions = std::nullopt;
};

// Flashcard exercises whose front is their id. Removed with its folder at the end of the test.
class OpenLibrary {
 public:
  // Enters each unit twice under the same id, in the graph and in the manifest map, parents before
  // children because a lesson names its course and an exercise its lesson. The checks are
  // EXPECT_TRUE because the ASSERT macros return from the function, which a constructor does not
  // allow.
  explicit OpenLibrary(const std::vector<FixtureCourse>& courses) {
    sorvik::SerializedCourseLibrary library;
    for (const FixtureCourse& course : courses) {
      sorvik::UnitId c(course.id);
      EXPECT_TRUE(library.graph.add_course(c).has_value());
      // The empty dependency list means that no course waits for another; the lessons below are
      // set up alike.
      EXPECT_TRUE(library.graph.add_dependencies(c, sorvik::UnitType::Course, {}).has_value());
      sorvik::CourseManifest cm;
      cm.id = c;
      cm.name = course.id;
      if (course.instructions) cm.instructions = sorvik::TextAssetInline{*course.instructions};
      library.course_manifests.emplace(c, std::move(cm));
      for (const FixtureLesson& lesson : course.lessons) {
        sorvik::UnitId l(lesson.id);
        EXPECT_TRUE(library.graph.add_lesson(l, c).has_value());
        EXPECT_TRUE(library.graph.add_dependencies(l, sorvik::UnitType::Lesson, {}).has_value());
        sorvik::LessonManifest lm;
        lm.id = l;
        lm.course_id = c;
        lm.name = lesson.id;
        if (lesson.instructions) lm.instructions = sorvik::TextAssetInline{*lesson.instructions};
        library.lesson_manifests.emplace(l, std::move(lm));
        // A lesson "arrays::basics" with exercises = 2 gets arrays::basics::e0 and
        // arrays::basics::e1; with 0 the loop adds none.
        for (int i = 0; i < lesson.exercises; ++i) {
          sorvik::UnitId e(lesson.id + "::e" + std::to_string(i));
          EXPECT_TRUE(library.graph.add_exercise(e, l).has_value());
          sorvik::ExerciseManifest em;
          em.id = e;
          em.lesson_id = l;
          em.course_id = c;
          em.name = std::string(e.text());
          em.asset = sorvik::FlashcardAsset{std::string(e.text()), std::nullopt};
          library.exercise_manifests.emplace(e, std::move(em));
        }
      }
    }
    // Comes after the loops, when the graph holds its lessons and their dependencies.
    library.graph.update_starting_lessons();

    // The folder already exists here although folder_ is declared last, since members are
    // constructed before the constructor body runs. The library is moved from and must not be used
    // below.
    auto engine = sorvik::open_from_serialized_library(root(), std::move(library));
    PRAX_CHECK(engine.has_value(), engine.error().display());
    sorvik::LibraryContext context;
    context.library_root = root();
    context.engine = std::make_shared<sorvik::Shared<sorvik::PracticeEngine>>(std::move(*engine));
    signal = LibrarySignal(std::move(context));
  }
  // Members are destroyed in reverse order of declaration, so folder_ would go before signal and
  // the folder would be deleted under an open engine. Replacing the signal in the body turns that
  // order round. Components that hold a copy of the signal should be gone by then, so declare them
  // after the library.
  ~OpenLibrary() {
    signal = LibrarySignal();  // closes the engine before its folder goes
  }
  OpenLibrary(const OpenLibrary&) = delete;
  OpenLibrary& operator=(const OpenLibrary&) = delete;

  const std::filesystem::path& root() const { return folder_.path(); }

  // Records `level` for the exercise an hour ahead of the clock, so that its age counts as zero.
  void grade(std::string_view exercise, std::uint8_t level) const {
    // With the clock at 1,000,000 seconds the score is stamped 1,003,600, which stays ahead of the
    // clock for the length of a test.
    const auto soon = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count() +
                      3600;
    // Copies the shared pointer, so access to the signal ends with this statement and is not held
    // while the engine works.
    auto engine = signal.read()->engine;
    auto done =
        engine->read()->score_exercise(sorvik::UnitId(exercise), sorvik::MasteryScore{level}, soon);
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(done.has_value()) << done.error().display();
  }

  // Changes the engine behind the signal and not the signal itself, so a component that is already
  // mounted needs another change of the context before it shows the mark.
  void master(std::string_view unit) const {
    auto engine = signal.read()->engine;
    auto done = engine->write()->add_to_blacklist(sorvik::UnitId(unit));
    ASSERT_TRUE(done.has_value()) << done.error().display();
  }

  // Handed to components as their library_context; they and the test then work on the same
  // context.
  LibrarySignal signal;

 private:
  base::TempFolder folder_;
};

}  // namespace sorvik_ui::testing
