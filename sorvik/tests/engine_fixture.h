// Test helpers: small course libraries built in memory and opened on temporary folders.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "base/check.h"
#include "base/temp_folder.h"
#include "scheduler/scheduler.h"
#include "scheduler/time.h"
#include "sorvik/practice_engine.h"

namespace sorvik::testing {

using base::TempFolder;

// Returns the bytes unchanged, since binary mode does no newline conversion. A file that cannot be
// opened gives an empty string, the same as an empty file.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds a SerializedCourseLibrary: courses, lessons with dependencies, exercises, encompassed
// weights, manifests for every unit unless told otherwise.
class LibraryBuilder {
 public:
  // The dependencies go into both the graph and the manifest, so the two agree. Failures are
  // reported with EXPECT because ASSERT returns without a value and does not compile in a function
  // that returns the builder.
  LibraryBuilder& course(std::string_view id, std::vector<std::string> deps = {},
                         std::optional<Metadata> metadata = std::nullopt) {
    UnitId c(id);
    EXPECT_TRUE(lib_.graph.add_course(c).has_value());
    EXPECT_TRUE(lib_.graph.add_dependencies(c, UnitType::Course, ids(deps)).has_value());
    CourseManifest m;
    m.id = c;
    m.name = std::string(id);
    m.dependencies = ids(deps);
    m.metadata = std::move(metadata);
    lib_.course_manifests.emplace(c, std::move(m));
    return *this;
  }
  LibraryBuilder& lesson(std::string_view id, std::string_view course,
                         std::vector<std::string> deps = {},
                         std::optional<Metadata> metadata = std::nullopt) {
    UnitId l(id), c(course);
    EXPECT_TRUE(lib_.graph.add_lesson(l, c).has_value());
    EXPECT_TRUE(lib_.graph.add_dependencies(l, UnitType::Lesson, ids(deps)).has_value());
    LessonManifest m;
    m.id = l;
    m.course_id = c;
    m.name = std::string(id);
    m.dependencies = ids(deps);
    m.metadata = std::move(metadata);
    lib_.lesson_manifests.emplace(l, std::move(m));
    return *this;
  }
  // `count` exercises named <lesson>::e0, <lesson>::e1, ...
  LibraryBuilder& exercises(std::string_view lesson, int count,
                            ExerciseKind kind = ExerciseKind::Kind1) {
    // Numbering starts at e0 in every call, so a second call for the same lesson would repeat IDs;
    // a count of 0 adds nothing.
    for (int i = 0; i < count; ++i)
      exercise(std::string(lesson) + "::e" + std::to_string(i), lesson, kind);
    return *this;
  }
  LibraryBuilder& exercise(std::string_view id, std::string_view lesson,
                           ExerciseKind kind = ExerciseKind::Kind1, bool with_manifest = true) {
    UnitId e(id), l(lesson);
    EXPECT_TRUE(lib_.graph.add_exercise(e, l).has_value());
    // Without a manifest the exercise is in the graph only, and the two parts of the library
    // differ.
    if (with_manifest) {
      ExerciseManifest m;
      m.id = e;
      m.lesson_id = l;
      // The course is read from the graph, so the lesson must be added first; otherwise the
      // manifest gets an empty course ID.
      m.course_id = lib_.graph.get_lesson_course(l).value_or(UnitId());
      m.name = std::string(id);
      m.kind = kind;
      m.asset = FlashcardAsset{"front", std::nullopt};
      lib_.exercise_manifests.emplace(e, std::move(m));
    }
    return *this;
  }
  LibraryBuilder& encompassed(std::string_view unit, WeightedList list) {
    EXPECT_TRUE(lib_.graph.add_encompassed(UnitId(unit), {}, list).has_value());
    return *this;
  }
  LibraryBuilder& superseded(std::string_view unit, std::vector<std::string> superseded) {
    lib_.graph.add_superseded(UnitId(unit), ids(superseded));
    return *this;
  }
  // Ends the chain. The starting lessons are computed here, once all units and dependencies are in
  // the graph. The library is then moved out, so a builder serves for one build only.
  SerializedCourseLibrary build() {
    lib_.graph.update_starting_lessons();
    return std::move(lib_);
  }

  static std::vector<UnitId> ids(const std::vector<std::string>& texts) {
    std::vector<UnitId> out;
    for (const auto& t : texts) out.emplace_back(t);
    return out;
  }

 private:
  SerializedCourseLibrary lib_;
};

// A time safely ahead of the clock: trials recorded then are "now or later" for the scorers, so
// their age counts as zero and one grade g scores exactly g.
inline std::int64_t soon() { return scheduler_time::unix_now() + 3600; }

// For tests that need a working engine; a failed opening trips the check with the full error
// chain. Tests that expect a failure call open_from_serialized_library themselves.
inline PracticeEngine open_engine(const std::filesystem::path& root, SerializedCourseLibrary lib) {
  auto engine = open_from_serialized_library(root, std::move(lib));
  PRAX_CHECK(engine.has_value(), engine.error().full_chain());
  return std::move(*engine);
}

// Grades `exercise` `times` times with `level` at the same moment.
inline void grade(const PracticeEngine& engine, std::string_view exercise, std::uint8_t level,
                  int times = 1, std::int64_t at = soon()) {
  for (int i = 0; i < times; ++i) {
    auto done = engine.score_exercise(UnitId(exercise), MasteryScore{level}, at);
    // ASSERT leaves only this helper: the remaining trials are skipped, but the calling test goes
    // on.
    ASSERT_TRUE(done.has_value()) << done.error().display();
  }
}

// Keeps the order of the batch, so tests can compare order as well as content.
inline std::vector<std::string> ids_of(const std::vector<ExerciseManifest>& batch) {
  std::vector<std::string> out;
  for (const auto& m : batch) out.push_back(m.id.str());
  return out;
}

inline std::vector<std::string> ids_of(const std::vector<Candidate>& candidates) {
  std::vector<std::string> out;
  for (const auto& c : candidates) out.push_back(c.exercise_id.str());
  return out;
}

}  // namespace sorvik::testing
