/*
 * Decodes and parses the course data built into the program, then cross-checks the unit graph
 * against the manifests that come with it. The check runs both ways: from graph units to their
 * manifests and links, then from manifests back to the graph. A failed ASSERT ends the test
 * because later lines read its result, while a failed EXPECT lets one run report several bad ids.
 */
#include <gtest/gtest.h>

#include "praxboard/builtin_course_data.h"
#include "sorvik-common/course_data.h"

namespace {

using namespace sorvik;

TEST(EmbeddedCourseDataTest, DecodesToAGraphThatAgreesWithTheManifests) {
  ASSERT_EQ(praxboard_course_data_key().size(), 64u);
  auto plain = deobfuscate_course_data(praxboard_course_data(), praxboard_course_data_key());
  ASSERT_TRUE(plain.has_value()) << plain.error();
  auto library = read_serialized_library(*plain);
  ASSERT_TRUE(library.has_value()) << library.error();
  const UnitGraph& g = library->graph;
  EXPECT_TRUE(g.check_cycles());

  for (const auto& [id, type] : g.relations().unit_types) {
    switch (type) {
      case UnitType::Exercise: {
        auto lesson = g.get_exercise_lesson(id);
        ASSERT_TRUE(lesson.has_value()) << id;
        // The link must hold in both directions: the lesson found from the exercise has to list
        // that exercise too.
        EXPECT_TRUE((*g.get_lesson_exercises(*lesson))->contains(id)) << id;
        // Must be fatal, as at() below throws for a missing id.
        ASSERT_TRUE(library->exercise_manifests.contains(id)) << id;
        const ExerciseManifest& m = library->exercise_manifests.at(id);
        EXPECT_EQ(m.id, id);
        EXPECT_EQ(m.lesson_id, *lesson) << id;
        EXPECT_EQ(m.course_id, g.get_lesson_course(*lesson)) << id;
        break;
      }
      case UnitType::Lesson: {
        auto course = g.get_lesson_course(id);
        ASSERT_TRUE(course.has_value()) << id;
        EXPECT_EQ(g.get_unit_type(*course), UnitType::Course) << id;
        ASSERT_TRUE(library->lesson_manifests.contains(id)) << id;
        EXPECT_EQ(library->lesson_manifests.at(id).course_id, *course) << id;
        EXPECT_TRUE(library->course_manifests.contains(*course)) << id;
        auto exercises = g.get_lesson_exercises(id);
        // The has_value() test comes first so that an empty result fails the check instead of
        // being dereferenced.
        EXPECT_TRUE(exercises.has_value() && !(*exercises)->empty()) << id;
        break;
      }
      case UnitType::Course:
        EXPECT_TRUE(library->course_manifests.contains(id)) << id;
        EXPECT_TRUE(g.get_starting_lessons(id).has_value()) << id;
        break;
    }
  }
  // No manifest without its unit in the graph.
  auto expect_type = [&g](const auto& manifests, UnitType type) {
    // The loop above starts from graph ids, so it cannot notice a leftover manifest; this also
    // catches an id filed under the wrong unit type.
    for (const auto& [id, m] : manifests) EXPECT_EQ(g.get_unit_type(id), type) << id;
  };
  expect_type(library->course_manifests, UnitType::Course);
  expect_type(library->lesson_manifests, UnitType::Lesson);
  expect_type(library->exercise_manifests, UnitType::Exercise);
}

}  // namespace
