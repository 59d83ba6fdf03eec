// score_label: the coloured label of a unit score (1.0..5.0, 0.0 for a unit without score).
//
//   score_label(4.6f, true, false) == "🔵 Mastered"
#pragma once

#include <string>

namespace sorvik {

// `marked`: the unit is in the mastered set. Without text only the emoji is returned.
std::string score_label(float score, bool with_text, bool marked);

}  // namespace sorvik
