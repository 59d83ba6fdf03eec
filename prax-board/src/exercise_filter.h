// The exercise filter built from the selections of the filter dialog.
//
// Nothing ticked, or only both types, is no filter at all. Otherwise every unticked type is
// excluded (its lesson metadata must say "false"), and the exercise's course must have one of
// the ticked topics and its lesson one of the ticked difficulties.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sorvik/data/filter.h"

namespace praxboard {

std::optional<sorvik::ExerciseFilter> build_exercise_filter(
    bool include_extra, bool include_premium, const std::vector<std::string>& topics,
    const std::vector<std::string>& difficulties);

}  // namespace praxboard
