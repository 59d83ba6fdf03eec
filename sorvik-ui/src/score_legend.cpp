/*
 * Builds a fixed legend of the score labels, in array order from not started to very bad, under a
 * heading; it takes no props and reads no signal.
 */
#include "sorvik-ui/score_legend.h"

#include <vector>

namespace sorvik_ui::score_legend {

shell::Node ScoreLegend() {
  static const char* const kLabels[] = {
      "⭐ Not started", "🔵🔒 Marked as mastered", "🔵 Mastered", "🟢 Good", "🟡 Ok", "🟠 Bad",
      "🔴 Very bad",
  };
  std::vector<shell::Node> entries;
  for (const char* label : kLabels) entries.push_back(shell::div().cls("ml-3 mr-3")(label));
  return shell::div().cls("flex flex-col items-left text-l mx-8 mt-5 p-2")(
      shell::div().cls("flex flex-row m-2 p-2 text-xl border-b-2")("Legend"),
      shell::div().cls("flex flex-row m-2 p-2 text-sm")(entries));
}

}  // namespace sorvik_ui::score_legend
