/*
 * Turns the course sources into a library: a unit graph plus the manifests keyed by id. A first
 * pass adds the units, a second links them, then the graph derives its starting lessons and is
 * checked for cycles. Failed graph calls don't stop the build; they become problem texts that
 * start with the source file of the unit concerned, so the caller has to look at the problems
 * before using the library.
 */
#include "library_builder.h"

#include <unordered_map>

namespace course_compiler {

using sorvik::UnitGraphError;
using sorvik::UnitId;
using sorvik::UnitType;

namespace {

class Builder {
 public:
  // Maps ids to files up front, so that a problem found at any later step can be traced to its
  // source. If an id occurs twice, the later file replaces the earlier one.
  explicit Builder(const CourseSources& sources) : sources_(sources) {
    for (const CourseSource& c : sources.courses) {
      files_[c.manifest.id] = c.file;
      for (const LessonSource& l : c.lessons) {
        files_[l.manifest.id] = l.file;
        for (const ExerciseSource& e : l.exercises) files_[e.manifest.id] = e.file;
      }
    }
  }

  // Callable only on an rvalue, because the result is moved out of the builder at the end.
  BuiltLibrary build() && {
    sorvik::UnitGraph& graph = out_.library.graph;
    // All units go in before any links, since a dependency may name a unit from a course further
    // down the list.
    for (const CourseSource& c : sources_.courses) {
      note(c.manifest.id, graph.add_course(c.manifest.id));
      for (const LessonSource& l : c.lessons) {
        note(l.manifest.id, graph.add_lesson(l.manifest.id, c.manifest.id));
        for (const ExerciseSource& e : l.exercises) {
          note(e.manifest.id, graph.add_exercise(e.manifest.id, l.manifest.id));
        }
      }
    }
    // Every course and lesson passes through add_dependencies (an empty list makes a course a
    // dependency sink) and add_encompassed (its dependencies count fully unless weighted).
    for (const CourseSource& c : sources_.courses) {
      const auto& m = c.manifest;
      note(m.id, graph.add_dependencies(m.id, UnitType::Course, m.dependencies));
      note(m.id, graph.add_encompassed(m.id, m.dependencies, m.encompassed));
      graph.add_superseded(m.id, m.superseded);
      for (const LessonSource& l : c.lessons) {
        const auto& lm = l.manifest;
        note(lm.id, graph.add_dependencies(lm.id, UnitType::Lesson, lm.dependencies));
        note(lm.id, graph.add_encompassed(lm.id, lm.dependencies, lm.encompassed));
        graph.add_superseded(lm.id, lm.superseded);
      }
    }
    graph.update_starting_lessons();
    // The cycle check runs only on a graph built without problems.
    if (out_.problems.empty()) {
      if (auto checked = graph.check_cycles(); !checked) note_cycle(checked.error());
    }

    for (const CourseSource& c : sources_.courses) {
      out_.library.course_manifests.emplace(c.manifest.id, c.manifest);
      for (const LessonSource& l : c.lessons) {
        out_.library.lesson_manifests.emplace(l.manifest.id, l.manifest);
        for (const ExerciseSource& e : l.exercises) {
          out_.library.exercise_manifests.emplace(e.manifest.id, e.manifest);
        }
      }
    }
    return std::move(out_);
  }

 private:
  // Falls back to the id itself for a unit that has no source file.
  std::string file_of(UnitId id) const {
    auto it = files_.find(id);
    return it == files_.end() ? id.str() : it->second;
  }

  void note(UnitId unit, const sorvik::UnitGraphResult& result) {
    if (!result) out_.problems.push_back(file_of(unit) + ": " + result.error().cause().display());
  }

  // A cycle message ends with the path "a -> b -> a"; name the files of the units on it.
  void note_cycle(const UnitGraphError& error) {
    const std::string message = error.cause().display();
    std::string files;
    // Searching for colon plus space from the end skips the "::" inside ids, which has no space
    // after it.
    const auto colon = message.rfind(": ");
    std::string_view path = colon == std::string::npos
                                ? std::string_view()
                                : std::string_view(message).substr(colon + 2);
    std::vector<std::string> seen;
    while (!path.empty()) {
      const auto arrow = path.find(" -> ");
      const std::string file = file_of(UnitId(path.substr(0, arrow)));
      // The path closes on its first unit, so "a -> b -> a" yields two files, not three; a course
      // and its lessons have separate files.
      if (std::find(seen.begin(), seen.end(), file) == seen.end()) {
        seen.push_back(file);
        files += (files.empty() ? "" : ", ") + file;
      }
      // Without an arrow, the substr above has already taken the whole rest as the last id.
      if (arrow == std::string_view::npos) break;
      path.remove_prefix(arrow + 4);
    }
    out_.problems.push_back((files.empty() ? std::string("unit graph") : files) + ": " + message);
  }

  // Held by reference, so the sources must outlive the builder.
  const CourseSources& sources_;
  std::unordered_map<UnitId, std::string> files_;
  BuiltLibrary out_;
};

}  // namespace

BuiltLibrary build_library(const CourseSources& sources) { return Builder(sources).build(); }

}  // namespace course_compiler
