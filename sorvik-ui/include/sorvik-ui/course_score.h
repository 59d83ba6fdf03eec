// CourseScore: one row of a score table, a course's name and its score label (or its mastered
// mark). It reads the library while rendering, so it follows every change of it.
//
//   component(sorvik_ui::course_score::CourseScore,
//             {.name = "Arrays", .course_id = id, .library_context = library, .row_index = 0})
#pragma once

#include <cstddef>
#include <string>

#include "shell/node.h"
#include "sorvik-ui/library_signal.h"
#include "sorvik/unit_id.h"

namespace sorvik_ui::course_score {

struct CourseScoreProps {
  std::string name{};
  sorvik::UnitId course_id{};
  LibrarySignal library_context;
  // Position in the table; decides the row colour.
  std::size_t row_index = 0;
  bool show_score_labels = false;
  friend bool operator==(const CourseScoreProps&, const CourseScoreProps&) = default;
};

shell::Node CourseScore(const CourseScoreProps& props);

}  // namespace sorvik_ui::course_score
