// SerializedCourseLibrary: the decoded course data as a whole, the unit graph and the three
// manifest maps. The decoder creates one; opening a library folder consumes it.
//
// A manifest sits under the key stored with it in the course data; that key is never compared
// with the manifest's own id.
#pragma once

#include <unordered_map>

#include "sorvik/records.h"
#include "sorvik/unit_graph.h"
#include "sorvik/unit_id.h"

namespace sorvik {

struct SerializedCourseLibrary {
  UnitGraph graph;
  std::unordered_map<UnitId, CourseManifest> course_manifests;
  std::unordered_map<UnitId, LessonManifest> lesson_manifests;
  std::unordered_map<UnitId, ExerciseManifest> exercise_manifests;
};

}  // namespace sorvik
