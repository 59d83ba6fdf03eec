// CourseLibrary: the engine's read-only catalogue of course, lesson and exercise manifests by
// id, and the owner of the engine's shared unit graph. Also the scheduler's lookups that turn a
// missing answer into an error naming the id, and the fallbacks that turn a failed lookup into a
// neutral answer.
//
// Each manifest lives in its own immutable shared block; lookups hand out further handles and
// never copy. Nothing changes the library after construction. The engine shares it as
// Shared<CourseLibrary>; callers hold its read side for one operation. Operations that consult
// the graph take the graph's read side inside (both read sides are re-entrant).
//
//   Shared<CourseLibrary> library(std::move(serialized), std::move(preferences));
//   Result<std::shared_ptr<const ExerciseManifest>> m = require_exercise_manifest(library, id);
//   UnitId lesson = id_or_empty(require_exercise_lesson(*library.read()->graph(), id));
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sorvik/blacklist.h"
#include "sorvik/engine_errors.h"
#include "sorvik/error.h"
#include "sorvik/preferences.h"
#include "sorvik/records.h"
#include "sorvik/serialized_library.h"
#include "sorvik/shared_lock.h"
#include "sorvik/unit_graph.h"
#include "sorvik/unit_id.h"

namespace sorvik {

class CourseLibrary {
 public:
  // Moves every manifest into its own shared block under its stored key and the graph, unchanged,
  // into a new shared graph. The preferences are kept as read at the opening; nothing here
  // reads them.
  CourseLibrary(SerializedCourseLibrary library, UserPreferences preferences);

  // The manifest stored under `id`, or null.
  std::shared_ptr<const CourseManifest> get_course_manifest(UnitId course) const;
  std::shared_ptr<const LessonManifest> get_lesson_manifest(UnitId lesson) const;
  std::shared_ptr<const ExerciseManifest> get_exercise_manifest(UnitId exercise) const;
  // Every key of the course map, sorted.
  std::vector<UnitId> get_course_ids() const;
  // The course's lessons per the graph, sorted; none when the graph has no lesson set for it.
  std::optional<std::vector<UnitId>> get_lesson_ids(UnitId course) const;
  // The lesson's exercises per the graph, sorted; none when the graph has no exercise set.
  std::optional<std::vector<UnitId>> get_exercise_ids(UnitId lesson) const;
  // Without a unit: every key of the exercise map. With one: the exercises under it by its type
  // in the graph (an exercise gives itself; an unknown id gives nothing). Sorted.
  std::vector<UnitId> get_all_exercise_ids(std::optional<UnitId> unit) const;
  // The ids of the searched maps (all three, or the one of `type`) whose text begins with the
  // bytes of `prefix`.
  UnitIdSet units_with_prefix(std::string_view prefix, std::optional<UnitType> type) const;

  // The engine's one shared graph.
  const SharedHandle<UnitGraph>& graph() const { return graph_; }

 private:
  UserPreferences preferences_;
  SharedHandle<UnitGraph> graph_;
  std::unordered_map<UnitId, std::shared_ptr<const CourseManifest>> courses_;
  std::unordered_map<UnitId, std::shared_ptr<const LessonManifest>> lessons_;
  std::unordered_map<UnitId, std::shared_ptr<const ExerciseManifest>> exercises_;
};

// The scheduler's lookups. Each holds one read lock for one call; an empty answer becomes a plain
// error "missing ... with ID <id>".
Result<std::shared_ptr<const CourseManifest>> require_course_manifest(
    const Shared<CourseLibrary>& library, UnitId course);
Result<std::shared_ptr<const LessonManifest>> require_lesson_manifest(
    const Shared<CourseLibrary>& library, UnitId lesson);
Result<std::shared_ptr<const ExerciseManifest>> require_exercise_manifest(
    const Shared<CourseLibrary>& library, UnitId exercise);
Result<UnitId> require_lesson_course(const Shared<UnitGraph>& graph, UnitId lesson);
Result<UnitId> require_exercise_lesson(const Shared<UnitGraph>& graph, UnitId exercise);
Result<UnitType> require_unit_type(const Shared<UnitGraph>& graph, UnitId unit);

// The id found, or the empty id when the lookup failed.
UnitId id_or_empty(const Result<UnitId>& lookup);
// The set, or a new empty set.
SharedUnitSet set_or_empty(std::optional<SharedUnitSet> set);
// The blacklist's answer, or false when the query failed.
bool blacklisted_or_false(const std::expected<bool, BlacklistError>& answer);
// Asks the blacklist under its read side; a failed query counts as not blacklisted.
bool blacklisted_or_false(const Shared<BlacklistStore>& blacklist, UnitId unit);

// Copies of the exercise manifests of `exercise_ids`, in order; the first missing one fails the
// whole call with "missing manifest for exercise with ID <id>".
Result<std::vector<ExerciseManifest>> resolve_batch_manifests(const Shared<CourseLibrary>& library,
                                                              std::span<const UnitId> exercise_ids);

// The same for selected candidates (any records with an `exercise_id`).
template <class Candidates>
  requires requires(const Candidates& c) { UnitId(c.begin()->exercise_id); }
Result<std::vector<ExerciseManifest>> resolve_batch_manifests(const Shared<CourseLibrary>& library,
                                                              const Candidates& candidates) {
  std::vector<UnitId> ids;
  for (const auto& candidate : candidates) ids.push_back(candidate.exercise_id);
  return resolve_batch_manifests(library, std::span<const UnitId>(ids));
}

}  // namespace sorvik
