// PracticeEngine: the one object through which the practice kit and the application use the
// engine, opened on a library folder with the built-in course data.
//
// Opening prepares the folder's `.sorvik` configuration folder, reads the preferences, builds the
// course library and opens the five practice stores; it is all-or-nothing in memory (what it
// created on disk stays). The engine's practice state (handed-out counts, answer counters, the
// relearn set, the score caches) lives only in memory and starts empty at every opening.
//
// Thread rules: all calls come from the UI thread, one at a time, while the caller holds its own
// lock around the engine (the write side around the two blacklist changes, at least the read
// side around everything else). Every operation is therefore const.
//
//   auto engine = open_from_serialized_library(folder, std::move(serialized));
//   if (!engine) return show(engine.error());
//   auto batch = engine->get_exercise_batch(std::nullopt);
//   engine->score_exercise(batch->back().id, MasteryScore{4}, unix_now());
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "sorvik/blacklist.h"
#include "sorvik/course_library.h"
#include "sorvik/data/filter.h"
#include "sorvik/engine_errors.h"
#include "sorvik/error.h"
#include "sorvik/filter_manager.h"
#include "sorvik/preferences.h"
#include "sorvik/records.h"
#include "sorvik/serialized_library.h"
#include "sorvik/shared_lock.h"
#include "sorvik/study_session_manager.h"
#include "sorvik/unit_id.h"

namespace sorvik {

class Scheduler;
struct EngineComponents;

class PracticeEngine {
 public:
  PracticeEngine(PracticeEngine&&) noexcept;
  PracticeEngine& operator=(PracticeEngine&&) noexcept;
  ~PracticeEngine();

  // Course library (read lock for the one call).
  std::vector<UnitId> get_course_ids() const;
  // Null when the id is not a course (or lesson) of the library.
  std::shared_ptr<const CourseManifest> get_course_manifest(UnitId course) const;
  std::shared_ptr<const LessonManifest> get_lesson_manifest(UnitId lesson) const;

  // Unit graph (read lock for the one call).
  std::optional<UnitType> get_unit_type(UnitId unit) const;
  std::optional<UnitId> get_lesson_course(UnitId lesson) const;
  std::optional<UnitId> get_exercise_lesson(UnitId exercise) const;

  // The mastered set. Adding and removing drop the unit's cached scores first (also when the
  // store then fails); any id is accepted.
  std::expected<bool, BlacklistError> is_blacklisted(UnitId unit) const;
  std::expected<void, BlacklistError> add_to_blacklist(UnitId unit) const;
  std::expected<std::vector<UnitId>, BlacklistError> get_blacklist_entries() const;
  std::expected<void, BlacklistError> remove_from_blacklist(UnitId unit) const;

  // A new batch, in the order the kit shows it from the end. Fails with GetExerciseBatch
  // ("cannot retrieve exercise batch: {}"); the handed-out counts change only on success.
  std::expected<std::vector<ExerciseManifest>, SchedulerError> get_exercise_batch(
      const std::optional<ExerciseFilter>& filter) const;
  // Records one answer at `timestamp` (Unix seconds): the delta (from the second answer on), the
  // trial, the relearn set, the answer counters and the propagated rewards. Fails with
  // ScoreExercise ("cannot score exercise: {}") at the first store error; what was written before
  // stays.
  std::expected<void, SchedulerError> score_exercise(UnitId exercise, MasteryScore grade,
                                                     std::int64_t timestamp) const;
  // None for a unit without a score (mastered, superseded, without exercises). Fails with
  // GetUnitScore ("cannot get score for unit {}: {}").
  std::expected<std::optional<float>, SchedulerError> get_unit_score(UnitId unit) const;

  // For tests and the benchmark: the scheduler behind the facade.
  Scheduler& scheduler() const { return *scheduler_; }

 private:
  friend Result<PracticeEngine> assemble_engine(const std::filesystem::path&,
                                                SharedHandle<PreferencesStore>,
                                                SharedHandle<CourseLibrary>);
  PracticeEngine(std::unique_ptr<Scheduler> scheduler, std::shared_ptr<EngineComponents> parts);

  std::unique_ptr<Scheduler> scheduler_;
  std::shared_ptr<EngineComponents> parts_;
};

// Prepares `root` for the engine: `.sorvik` with `filters`, `study_sessions` and a default
// `user_preferences.json` (written atomically, only when none exists). Idempotent.
Result<void> init_config_folder(const std::filesystem::path& root);

// Opens the library folder `root` with the decoded course data (consumed in every case).
Result<PracticeEngine> open_from_serialized_library(const std::filesystem::path& root,
                                                    SerializedCourseLibrary library);

// Opens the stores, loads the saved filters and study sessions, fixes the options and builds the
// scheduler. Called by open_from_serialized_library once the folder is prepared.
Result<PracticeEngine> assemble_engine(const std::filesystem::path& root,
                                       SharedHandle<PreferencesStore> preferences,
                                       SharedHandle<CourseLibrary> library);

}  // namespace sorvik
