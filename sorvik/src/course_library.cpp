/*
 * Holds course, lesson and exercise manifests in memory and answers lookups on them. The
 * constructor moves each manifest into its own shared, immutable object, so a lookup hands out a
 * pointer instead of a copy. Manifests come from three maps keyed by id, while the unit graph says
 * which lessons and exercises belong to a unit. The free functions at the end turn an absent
 * answer either into an error that names the id or into a neutral value such as an empty set or
 * false.
 */
#include "sorvik/course_library.h"

#include <algorithm>
#include <utility>

namespace sorvik {

namespace {

// Moves every manifest out of the given map into its own shared object. The source keeps its keys,
// but its manifests are left moved-from and must not be read again.
template <class Manifest>
std::unordered_map<UnitId, std::shared_ptr<const Manifest>> share_all(
    std::unordered_map<UnitId, Manifest>&& manifests) {
  std::unordered_map<UnitId, std::shared_ptr<const Manifest>> out;
  out.reserve(manifests.size());
  for (auto& [key, manifest] : manifests) {
    out.emplace(key, std::make_shared<const Manifest>(std::move(manifest)));
  }
  return out;
}

// An unknown id gives a null pointer. The result shares ownership, so the manifest stays alive
// even if the map goes away.
template <class Manifest>
std::shared_ptr<const Manifest> find(
    const std::unordered_map<UnitId, std::shared_ptr<const Manifest>>& map, UnitId id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second;
}

// An absent set stays absent while an empty one gives an empty vector, so callers can tell the two
// apart. Ids sort by the bytes of their texts: "a::10" comes before "a::2".
std::optional<std::vector<UnitId>> sorted_ids(const std::optional<SharedUnitSet>& set) {
  if (!set) return std::nullopt;
  std::vector<UnitId> ids((*set)->begin(), (*set)->end());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Adds to out without clearing it, so several maps can be gathered into one set. The match is on
// plain text: the prefix "a::b" also takes in "a::bc", and an empty prefix takes every id.
template <class Map>
void collect_prefixed(const Map& map, std::string_view prefix, UnitIdSet& out) {
  for (const auto& [id, manifest] : map) {
    if (id.text().starts_with(prefix)) out.insert(id);
  }
}

// The id is appended straight after what, so that text has to end with its own space.
template <class T>
Result<T> present_or(std::optional<T> answer, std::string_view what, UnitId id) {
  if (answer) return std::move(*answer);
  return fail(std::string(what) + id.str());
}

template <class Manifest>
Result<std::shared_ptr<const Manifest>> present_or(std::shared_ptr<const Manifest> answer,
                                                   std::string_view what, UnitId id) {
  if (answer) return answer;
  return fail(std::string(what) + id.str());
}

}  // namespace

CourseLibrary::CourseLibrary(SerializedCourseLibrary library, UserPreferences preferences)
    : preferences_(std::move(preferences)),
      graph_(std::make_shared<Shared<UnitGraph>>(std::move(library.graph))),
      courses_(share_all(std::move(library.course_manifests))),
      lessons_(share_all(std::move(library.lesson_manifests))),
      exercises_(share_all(std::move(library.exercise_manifests))) {}

std::shared_ptr<const CourseManifest> CourseLibrary::get_course_manifest(UnitId course) const {
  return find(courses_, course);
}

std::shared_ptr<const LessonManifest> CourseLibrary::get_lesson_manifest(UnitId lesson) const {
  return find(lessons_, lesson);
}

std::shared_ptr<const ExerciseManifest> CourseLibrary::get_exercise_manifest(
    UnitId exercise) const {
  return find(exercises_, exercise);
}

std::vector<UnitId> CourseLibrary::get_course_ids() const {
  std::vector<UnitId> ids;
  ids.reserve(courses_.size());
  for (const auto& [id, manifest] : courses_) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::optional<std::vector<UnitId>> CourseLibrary::get_lesson_ids(UnitId course) const {
  auto lessons = graph_->read()->get_course_lessons(course);
  return sorted_ids(lessons);
}

std::optional<std::vector<UnitId>> CourseLibrary::get_exercise_ids(UnitId lesson) const {
  auto exercises = graph_->read()->get_lesson_exercises(lesson);
  return sorted_ids(exercises);
}

// Without a unit, lists every exercise that has a manifest. With one, the graph decides: an
// exercise gives itself, a lesson its exercises, a course those of all its lessons. A unit without
// a type in the graph matches no branch and gives an empty list.
std::vector<UnitId> CourseLibrary::get_all_exercise_ids(std::optional<UnitId> unit) const {
  std::vector<UnitId> ids;
  if (!unit) {
    ids.reserve(exercises_.size());
    for (const auto& [id, manifest] : exercises_) ids.push_back(id);
  } else {
    auto graph = graph_->read();
    std::optional<UnitType> type = graph->get_unit_type(*unit);
    if (type == UnitType::Exercise) {
      ids.push_back(*unit);
    } else if (type == UnitType::Lesson) {
      SharedUnitSet exercises = set_or_empty(graph->get_lesson_exercises(*unit));
      ids.assign(exercises->begin(), exercises->end());
    } else if (type == UnitType::Course) {
      SharedUnitSet lessons = set_or_empty(graph->get_course_lessons(*unit));
      for (UnitId lesson : *lessons) {
        SharedUnitSet exercises = set_or_empty(graph->get_lesson_exercises(lesson));
        ids.insert(ids.end(), exercises->begin(), exercises->end());
      }
    }
  }
  // Hash containers have no fixed order, and a course joins the sets of several lessons, so only
  // this sort makes the result repeatable.
  std::sort(ids.begin(), ids.end());
  return ids;
}

UnitIdSet CourseLibrary::units_with_prefix(std::string_view prefix,
                                           std::optional<UnitType> type) const {
  UnitIdSet out;
  if (!type || *type == UnitType::Course) collect_prefixed(courses_, prefix, out);
  if (!type || *type == UnitType::Lesson) collect_prefixed(lessons_, prefix, out);
  if (!type || *type == UnitType::Exercise) collect_prefixed(exercises_, prefix, out);
  return out;
}

// The shared pointer keeps the manifest alive after the read access to the library ends with the
// first statement.
Result<std::shared_ptr<const CourseManifest>> require_course_manifest(
    const Shared<CourseLibrary>& library, UnitId course) {
  auto manifest = library.read()->get_course_manifest(course);
  return present_or(std::move(manifest), "missing manifest for course with ID ", course);
}

Result<std::shared_ptr<const LessonManifest>> require_lesson_manifest(
    const Shared<CourseLibrary>& library, UnitId lesson) {
  auto manifest = library.read()->get_lesson_manifest(lesson);
  return present_or(std::move(manifest), "missing manifest for lesson with ID ", lesson);
}

Result<std::shared_ptr<const ExerciseManifest>> require_exercise_manifest(
    const Shared<CourseLibrary>& library, UnitId exercise) {
  auto manifest = library.read()->get_exercise_manifest(exercise);
  return present_or(std::move(manifest), "missing manifest for exercise with ID ", exercise);
}

Result<UnitId> require_lesson_course(const Shared<UnitGraph>& graph, UnitId lesson) {
  auto course = graph.read()->get_lesson_course(lesson);
  return present_or(course, "missing course ID for lesson with ID ", lesson);
}

Result<UnitId> require_exercise_lesson(const Shared<UnitGraph>& graph, UnitId exercise) {
  auto lesson = graph.read()->get_exercise_lesson(exercise);
  return present_or(lesson, "missing lesson ID for exercise with ID ", exercise);
}

Result<UnitType> require_unit_type(const Shared<UnitGraph>& graph, UnitId unit) {
  auto type = graph.read()->get_unit_type(unit);
  return present_or(type, "missing unit type for unit with ID ", unit);
}

// Drops the error, so a caller that must tell a failed lookup from an empty id has to look at the
// Result itself.
UnitId id_or_empty(const Result<UnitId>& lookup) { return lookup.value_or(UnitId()); }

// Treats a null pointer like an absent set, so callers such as get_all_exercise_ids can
// dereference the result without a check.
SharedUnitSet set_or_empty(std::optional<SharedUnitSet> set) {
  if (set && *set) return std::move(*set);
  // One shared empty set: never freed, so a reference into a temporary result stays valid.
  static const SharedUnitSet* empty = new SharedUnitSet(std::make_shared<const UnitIdSet>());
  return *empty;
}

// A failed lookup counts as not blacklisted.
bool blacklisted_or_false(const std::expected<bool, BlacklistError>& answer) {
  return answer.value_or(false);
}

// The store answers from its in-memory map, so no database query is made; an id it has not met is
// recorded there as false.
bool blacklisted_or_false(const Shared<BlacklistStore>& blacklist, UnitId unit) {
  return blacklisted_or_false(blacklist.read()->is_blacklisted(unit));
}

// All or nothing: the first id without a manifest ends the call with its error. Otherwise the
// copies follow exercise_ids in order and number, a repeated id giving a repeated manifest.
Result<std::vector<ExerciseManifest>> resolve_batch_manifests(
    const Shared<CourseLibrary>& library, std::span<const UnitId> exercise_ids) {
  std::vector<ExerciseManifest> manifests;
  manifests.reserve(exercise_ids.size());
  for (UnitId id : exercise_ids) {
    auto manifest = require_exercise_manifest(library, id);
    if (!manifest) return fail(std::move(manifest.error()));
    manifests.push_back(**manifest);
  }
  return manifests;
}

}  // namespace sorvik
