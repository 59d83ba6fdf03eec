// UnitGraph: every relation between the units of the course library (types, course lessons,
// lesson exercises, dependencies, encompassed weights, superseding), with the operations that
// build it, the consistency check and a Graphviz export.
//
// The graph arrives prebuilt (the course data decoder fills UnitGraphRelations directly) and the
// engine only queries it. Set-valued getters hand out shared handles to the graph's own sets;
// a changing operation copies a set first when anyone else still holds it (copy on write), so a
// handed-out set never changes. Weighted lists are copied. The graph has no lock of its own: the
// engine shares it as Shared<UnitGraph>; queries take the read side, changes the write side.
//
//   UnitGraph g;
//   g.add_lesson(UnitId("c::l"), UnitId("c"));
//   SharedUnitSet lessons = *g.get_course_lessons(UnitId("c"));
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sorvik/engine_errors.h"
#include "sorvik/records.h"
#include "sorvik/unit_id.h"

namespace sorvik {

using UnitIdSet = std::unordered_set<UnitId>;
// A set as handed out by the graph: shared and never changed afterwards.
using SharedUnitSet = std::shared_ptr<const UnitIdSet>;
// An ordered list of (unit, weight) pairs.
using WeightedList = std::vector<WeightedId>;

template <class V>
using UnitMap = std::unordered_map<UnitId, V>;

// The graph's thirteen relations, in stored order. Whoever fills them directly (the course data
// decoder) owns their consistency; UnitGraph::check_cycles verifies the reverse links and the
// absence of cycles. Set handles are never null once inside a UnitGraph.
struct UnitGraphRelations {
  UnitMap<UnitType> unit_types;                          // 1
  UnitMap<std::shared_ptr<UnitIdSet>> course_lessons;    // 2, reverse of 4
  UnitMap<std::shared_ptr<UnitIdSet>> starting_lessons;  // 3
  UnitMap<UnitId> lesson_course;                         // 4, reverse of 2
  UnitMap<std::shared_ptr<UnitIdSet>> lesson_exercises;  // 5, reverse of 6
  UnitMap<UnitId> exercise_lesson;                       // 6, reverse of 5
  UnitMap<std::shared_ptr<UnitIdSet>> dependencies;      // 7, reverse of 8
  UnitMap<std::shared_ptr<UnitIdSet>> dependents;        // 8, reverse of 7
  std::shared_ptr<UnitIdSet> dependency_sinks;           // 9
  UnitMap<WeightedList> encompassed;                     // 10, reverse of 11
  UnitMap<WeightedList> encompassing;                    // 11, reverse of 10
  UnitMap<std::shared_ptr<UnitIdSet>> superseded;        // 12, reverse of 13
  UnitMap<std::shared_ptr<UnitIdSet>> superseding;       // 13, reverse of 12
};

using UnitGraphResult = std::expected<void, UnitGraphError>;

class UnitGraph {
 public:
  // The empty graph.
  UnitGraph();
  // Takes relations as decoded; null set handles become empty sets.
  explicit UnitGraph(UnitGraphRelations relations);

  // The relations as held, for encoding.
  const UnitGraphRelations& relations() const { return r_; }

  // Records a new course. Fails (AddGraphUnit) when the id already has a type.
  UnitGraphResult add_course(UnitId course);
  // Records a new lesson of `course`, recording the course too. Fails (AddGraphUnit) when the
  // lesson exists or the course id has another type.
  UnitGraphResult add_lesson(UnitId lesson, UnitId course);
  // Records a new exercise of `lesson`, recording the lesson too.
  UnitGraphResult add_exercise(UnitId exercise, UnitId lesson);
  // Adds dependencies of an already recorded unit; `type` is the caller's view of the unit.
  UnitGraphResult add_dependencies(UnitId unit, UnitType type,
                                   const std::vector<UnitId>& dependencies);
  // Appends encompassed pairs (weights within [0, 1]), each dependency not among them with 1.0.
  UnitGraphResult add_encompassed(UnitId unit, const std::vector<UnitId>& dependencies,
                                  const WeightedList& encompassed);
  // Empties the encompassed and encompassing relations.
  void clear_encompassed();
  bool encompassed_is_empty() const;
  void add_superseded(UnitId unit, const std::vector<UnitId>& superseded);

  std::optional<UnitType> get_unit_type(UnitId unit) const;
  std::optional<SharedUnitSet> get_course_lessons(UnitId course) const;
  // Recomputes the starting lessons of every course with lessons (and may drop courses from
  // the dependency sinks).
  void update_starting_lessons();
  std::optional<SharedUnitSet> get_starting_lessons(UnitId course) const;
  std::optional<UnitId> get_lesson_course(UnitId lesson) const;
  std::optional<SharedUnitSet> get_lesson_exercises(UnitId lesson) const;
  std::optional<UnitId> get_exercise_lesson(UnitId exercise) const;
  std::optional<SharedUnitSet> get_dependencies(UnitId unit) const;
  std::optional<SharedUnitSet> get_dependents(UnitId unit) const;
  SharedUnitSet get_dependency_sinks() const;
  // With no encompassed data at all, the dependencies with weight 1.0.
  std::optional<WeightedList> get_encompassed(UnitId unit) const;
  // With no encompassing data at all, the dependents with weight 1.0.
  std::optional<WeightedList> get_encompassing(UnitId unit) const;
  std::optional<SharedUnitSet> get_superseded(UnitId unit) const;
  std::optional<SharedUnitSet> get_superseding(UnitId unit) const;

  // Verifies the reverse links and the absence of cycles in the dependency, superseded and
  // encompassed relations; the first problem found is the cause of a CheckCycles error.
  UnitGraphResult check_cycles() const;
  // Graphviz text of courses, their dependents and (unless `courses_only`) their lessons.
  std::string generate_dot_graph(bool courses_only) const;

 private:
  UnitGraphRelations r_;
};

}  // namespace sorvik
