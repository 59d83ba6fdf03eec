// Building the serialized course library from checked course sources: the manifests by id and
// the unit graph, built with the graph's own operations and verified by its cycle check.
//
//   BuiltLibrary built = build_library(sources);
//   if (built.problems.empty()) write(write_serialized_library(built.library));
#pragma once

#include <string>
#include <vector>

#include "course_sources.h"
#include "sorvik/serialized_library.h"

namespace course_compiler {

struct BuiltLibrary {
  sorvik::SerializedCourseLibrary library;
  // "<files>: <problem>", naming the source files of the units involved.
  std::vector<std::string> problems;
};

// Requires sources without problems.
BuiltLibrary build_library(const CourseSources& sources);

}  // namespace course_compiler
