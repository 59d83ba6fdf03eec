/*
 * Pairs the LeetCode course ids from the application context with their display names, in the
 * order of the ids, and hands the pairs to the shared score section together with the library and
 * the score-label setting.
 */
#include "views/scores.h"

#include <string>
#include <utility>
#include <vector>

#include "context.h"
#include "shell/component.h"
#include "sorvik-ui/score_legend.h"
#include "sorvik-ui/section_scores.h"
#include "utils.h"

namespace praxboard::views {

using namespace shell;

Node Scores() {
  const AppContext ctx = use_context<AppContext>();
  std::vector<std::pair<sorvik::UnitId, std::string>> courses;
  // Without an open library the id list is empty, so the section gets its title and no courses.
  for (sorvik::UnitId id : *ctx.leetcode_course_ids.read())
    courses.emplace_back(id, course_display_name(id));
  return fragment({component(sorvik_ui::score_legend::ScoreLegend),
                   div().cls("flex flex-col items-left text-l mx-8 mb-10 p-2")(
                       component(sorvik_ui::section_scores::SectionScores,
                                 sorvik_ui::section_scores::SectionScoresProps{
                                     .title = "Leetcode Courses",
                                     .courses = std::move(courses),
                                     .library_context = ctx.library,
                                     .show_score_labels = ctx.settings.read()->show_score_labels,
                                 }))});
}

}  // namespace praxboard::views
