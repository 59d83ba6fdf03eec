// ScoreLegend: the static legend of the seven score labels, shown above the score tables.
//
//   component(sorvik_ui::score_legend::ScoreLegend)
#pragma once

#include "shell/node.h"

namespace sorvik_ui::score_legend {

shell::Node ScoreLegend();

}  // namespace sorvik_ui::score_legend
