// SectionScores: a titled table of courses with their score labels, collapsed at every mount
// and opened with its "+" button.
//
//   component(sorvik_ui::section_scores::SectionScores,
//             {.title = "Leetcode Courses", .courses = {{id, "Arrays"}},
//              .library_context = library, .show_score_labels = true})
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/node.h"
#include "sorvik-ui/library_signal.h"
#include "sorvik/unit_id.h"

namespace sorvik_ui::section_scores {

struct SectionScoresProps {
  std::string title{};
  // Course ids with their display names, shown in this order.
  std::vector<std::pair<sorvik::UnitId, std::string>> courses{};
  LibrarySignal library_context;
  bool show_score_labels = false;
  friend bool operator==(const SectionScoresProps&, const SectionScoresProps&) = default;
};

shell::Node SectionScores(const SectionScoresProps& props);

}  // namespace sorvik_ui::section_scores
