/*
 * Most lookups forward to the namespace function of the same name, handing it the component behind
 * the shared handle together with the unit's id. The saved filter lookup is the exception: it
 * queries the filter manager itself and turns a null pointer into an error.
 */
#include "scheduler/scheduler_data.h"

#include <string>

namespace sorvik {

Result<std::shared_ptr<const CourseManifest>> SchedulerData::require_course_manifest(
    UnitId course) const {
  // The sorvik:: qualifier is needed: inside a member an unqualified call would find the
  // one-argument member itself, not the namespace function.
  return sorvik::require_course_manifest(*course_library, course);
}

Result<std::shared_ptr<const LessonManifest>> SchedulerData::require_lesson_manifest(
    UnitId lesson) const {
  return sorvik::require_lesson_manifest(*course_library, lesson);
}

Result<std::shared_ptr<const ExerciseManifest>> SchedulerData::require_exercise_manifest(
    UnitId exercise) const {
  return sorvik::require_exercise_manifest(*course_library, exercise);
}

Result<UnitId> SchedulerData::require_lesson_course(UnitId lesson) const {
  return sorvik::require_lesson_course(*unit_graph, lesson);
}

Result<UnitId> SchedulerData::require_exercise_lesson(UnitId exercise) const {
  return sorvik::require_exercise_lesson(*unit_graph, exercise);
}

Result<UnitType> SchedulerData::require_unit_type(UnitId unit) const {
  return sorvik::require_unit_type(*unit_graph, unit);
}

Result<std::shared_ptr<const SavedFilter>> SchedulerData::require_saved_filter(
    std::string_view id) const {
  std::shared_ptr<const SavedFilter> found;
  {
    // The inner scope ends the read lock before the error text is built; the shared pointer keeps
    // the filter alive afterwards.
    auto manager = filter_manager->read();
    found = manager->get_filter(id);
  }
  if (!found) return fail("no saved filter with ID " + std::string(id) + " exists");
  return found;
}

bool SchedulerData::blacklisted_or_false(UnitId unit) const {
  return sorvik::blacklisted_or_false(*blacklist, unit);
}

}  // namespace sorvik
