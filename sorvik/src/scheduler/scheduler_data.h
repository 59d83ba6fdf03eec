// SchedulerData: the shared component handles the scheduler, the scorers and recording work on,
// and the scheduler's lookups that turn a missing answer into an error or a neutral fallback.
//
// A copy shares the components (each behind its own reader-writer lock); it never duplicates
// them. Every lookup takes the component's read lock for the one call it makes.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "sorvik/blacklist.h"
#include "sorvik/course_library.h"
#include "sorvik/data/filter.h"
#include "sorvik/filter_manager.h"
#include "sorvik/practice_deltas.h"
#include "sorvik/practice_rewards.h"
#include "sorvik/practice_stats.h"
#include "sorvik/review_list.h"
#include "sorvik/scheduler_options.h"
#include "sorvik/shared_lock.h"
#include "sorvik/study_session_manager.h"
#include "sorvik/unit_graph.h"

namespace sorvik {

using HandedOutCounts = std::unordered_map<UnitId, std::uint64_t>;

struct AnswerCounters {
  std::uint64_t successes = 0;
  std::uint64_t failures = 0;
};

struct SchedulerData {
  SharedHandle<CourseLibrary> course_library;
  SharedHandle<UnitGraph> unit_graph;
  SharedHandle<PracticeDeltasStore> practice_deltas;
  SharedHandle<PracticeStatsStore> practice_stats;
  SharedHandle<PracticeRewardsStore> practice_rewards;
  SharedHandle<BlacklistStore> blacklist;
  SharedHandle<ReviewListStore> review_list;
  SharedHandle<FilterManager> filter_manager;
  SharedHandle<HandedOutCounts> handed_out_counts;
  SharedHandle<AnswerCounters> answer_counters;
  SchedulerOptions options;

  Result<std::shared_ptr<const CourseManifest>> require_course_manifest(UnitId course) const;
  Result<std::shared_ptr<const LessonManifest>> require_lesson_manifest(UnitId lesson) const;
  Result<std::shared_ptr<const ExerciseManifest>> require_exercise_manifest(UnitId exercise) const;
  Result<UnitId> require_lesson_course(UnitId lesson) const;
  Result<UnitId> require_exercise_lesson(UnitId exercise) const;
  Result<UnitType> require_unit_type(UnitId unit) const;
  Result<std::shared_ptr<const SavedFilter>> require_saved_filter(std::string_view id) const;

  // The blacklist's answer, false when the query fails.
  bool blacklisted_or_false(UnitId unit) const;
};

}  // namespace sorvik
