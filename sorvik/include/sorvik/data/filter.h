// Filters: which units a batch of exercises may be drawn from.
//
// Also the records read from a library's `filters` and `study_sessions` folders: a SavedFilter
// names a UnitFilter; a StudySession is a sequence of timed parts, each applying a unit filter, a
// saved filter or none. An ExerciseFilter, the filter of a batch request, is either a unit filter
// or a study session with the time it started.
//
// A KeyValueFilter is a condition on the metadata of a course or a lesson, or several joined by
// All or Any. A UnitFilter narrows the scheduler's search: to courses, to lessons, to units
// whose metadata satisfies a KeyValueFilter, to the review list, to the dependents of units, or
// to their dependencies down to a depth. All are plain immutable values; copies are deep.
// Ids are kept as given: nothing checks that they name units, or units of the implied kind.
//
//   KeyValueFilter f{KeyValueFilter::CombinedFilter{
//       FilterOp::All, {{KeyValueFilter::LessonFilter{"extra", "false", FilterType::Include}}}}};
//   bool ok = f.matches_lesson(course.metadata, lesson.metadata);
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sorvik/json_record.h"
#include "sorvik/records.h"
#include "sorvik/unit_id.h"

namespace sorvik {

// How a combination joins its conditions.
enum class FilterOp : std::uint8_t { All, Any };

// The sense of one key/value condition: Include holds when the key has the value, Exclude when
// it does not.
enum class FilterType : std::uint8_t { Include, Exclude };

struct KeyValueFilter;

// A condition on the metadata of the course.
struct KeyValueCourseFilter {
  std::string key;
  std::string value;
  FilterType filter_type = FilterType::Include;
  friend bool operator==(const KeyValueCourseFilter&, const KeyValueCourseFilter&) = default;
};

// A condition on the metadata of the lesson.
struct KeyValueLessonFilter {
  std::string key;
  std::string value;
  FilterType filter_type = FilterType::Include;
  friend bool operator==(const KeyValueLessonFilter&, const KeyValueLessonFilter&) = default;
};

// The conditions joined by `op`, in list order; the list may be empty and nest to any depth.
struct KeyValueCombinedFilter {
  FilterOp op = FilterOp::All;
  std::vector<KeyValueFilter> filters;
  friend bool operator==(const KeyValueCombinedFilter&, const KeyValueCombinedFilter&) = default;
};

struct KeyValueFilter {
  using CourseFilter = KeyValueCourseFilter;
  using LessonFilter = KeyValueLessonFilter;
  using CombinedFilter = KeyValueCombinedFilter;

  std::variant<CourseFilter, LessonFilter, CombinedFilter> variant;

  // Whether a lesson with the given course and lesson metadata satisfies the filter.
  bool matches_lesson(const std::optional<Metadata>& course_metadata,
                      const std::optional<Metadata>& lesson_metadata) const;
  // Whether a course satisfies the filter as a whole, whatever the metadata of its lessons.
  // When true, matches_lesson is true for every lesson of the course.
  bool matches_course(const std::optional<Metadata>& course_metadata) const;

  friend bool operator==(const KeyValueFilter&, const KeyValueFilter&) = default;
};

// One key/value condition: the key is found when the map has an entry for it whose list holds
// `value` (exact text equality). Include gives "found", Exclude "not found"; an absent map
// counts as empty.
bool metadata_matches(const std::optional<Metadata>& metadata, std::string_view key,
                      std::string_view value, FilterType filter_type);

// The variants of UnitFilter (UnitFilter::CourseFilter and so on).
struct UnitCourseFilter {
  std::vector<UnitId> course_ids;
  friend bool operator==(const UnitCourseFilter&, const UnitCourseFilter&) = default;
};
struct UnitLessonFilter {
  std::vector<UnitId> lesson_ids;
  friend bool operator==(const UnitLessonFilter&, const UnitLessonFilter&) = default;
};
struct UnitMetadataFilter {
  KeyValueFilter filter;
  friend bool operator==(const UnitMetadataFilter&, const UnitMetadataFilter&) = default;
};
struct UnitReviewListFilter {
  friend bool operator==(const UnitReviewListFilter&, const UnitReviewListFilter&) = default;
};
struct UnitDependents {
  std::vector<UnitId> unit_ids;
  friend bool operator==(const UnitDependents&, const UnitDependents&) = default;
};
struct UnitDependencies {
  std::vector<UnitId> unit_ids;
  std::uint64_t depth = 0;
  friend bool operator==(const UnitDependencies&, const UnitDependencies&) = default;
};

struct UnitFilter {
  using CourseFilter = UnitCourseFilter;
  using LessonFilter = UnitLessonFilter;
  using MetadataFilter = UnitMetadataFilter;
  using ReviewListFilter = UnitReviewListFilter;
  using Dependents = UnitDependents;
  using Dependencies = UnitDependencies;

  std::variant<CourseFilter, LessonFilter, MetadataFilter, ReviewListFilter, Dependents,
               Dependencies>
      variant;

  friend bool operator==(const UnitFilter&, const UnitFilter&) = default;
};

// A named unit filter, read from the `filters` folder.
struct SavedFilter {
  std::string id;
  std::string description;
  UnitFilter filter;
  friend bool operator==(const SavedFilter&, const SavedFilter&) = default;
};

// The variants of SessionPart (SessionPart::UnitFilter and so on); durations in minutes.
struct SessionUnitFilter {
  UnitFilter filter;
  std::uint32_t duration = 0;
  friend bool operator==(const SessionUnitFilter&, const SessionUnitFilter&) = default;
};
// Applies the saved filter with that id; the id is looked up only when the part is used.
struct SessionSavedFilter {
  std::string filter_id;
  std::uint32_t duration = 0;
  friend bool operator==(const SessionSavedFilter&, const SessionSavedFilter&) = default;
};
struct SessionNoFilter {
  std::uint32_t duration = 0;
  friend bool operator==(const SessionNoFilter&, const SessionNoFilter&) = default;
};

struct SessionPart {
  using UnitFilter = SessionUnitFilter;
  using SavedFilter = SessionSavedFilter;
  using NoFilter = SessionNoFilter;

  std::variant<UnitFilter, SavedFilter, NoFilter> variant;

  std::uint32_t duration() const;
  friend bool operator==(const SessionPart&, const SessionPart&) = default;
};

// A timed study plan, read from the `study_sessions` folder; parts run in list order.
struct StudySession {
  std::string id;
  std::string description;
  std::vector<SessionPart> parts;
  friend bool operator==(const StudySession&, const StudySession&) = default;
};

// A UTC date and time to the nanosecond.
using UtcTime = std::chrono::sys_time<std::chrono::nanoseconds>;

// The variants of ExerciseFilter (ExerciseFilter::UnitFilter, ExerciseFilter::StudySession).
struct ExerciseUnitFilter {
  UnitFilter filter;
  friend bool operator==(const ExerciseUnitFilter&, const ExerciseUnitFilter&) = default;
};
struct ExerciseStudySession {
  StudySession session;
  UtcTime start_time;
  friend bool operator==(const ExerciseStudySession&, const ExerciseStudySession&) = default;
};

// The filter argument of a batch request (in memory only; no JSON form).
struct ExerciseFilter {
  using UnitFilter = ExerciseUnitFilter;
  using StudySession = ExerciseStudySession;

  std::variant<UnitFilter, StudySession> variant;

  friend bool operator==(const ExerciseFilter&, const ExerciseFilter&) = default;
};

// JSON readers (see json_record.h): values tagged from outside by variant name, records as
// objects or arrays with every field required; `ReviewListFilter`, `All`, `Any`, `Include` and
// `Exclude` may be bare strings.
Result<void> read_value(json::Cursor& c, FilterOp& out);
Result<void> read_value(json::Cursor& c, FilterType& out);
Result<void> read_value(json::Cursor& c, KeyValueFilter& out);
Result<void> read_value(json::Cursor& c, UnitFilter& out);
// Saved filters need all three members; a study session needs only `id` (an absent description
// is empty, absent parts none); a session part is an object with one member `UnitFilter`,
// `SavedFilter` or `NoFilter`, and `duration` is a u32.
Result<void> read_value(json::Cursor& c, SavedFilter& out);
Result<void> read_value(json::Cursor& c, SessionPart& out);
Result<void> read_value(json::Cursor& c, StudySession& out);

}  // namespace sorvik
