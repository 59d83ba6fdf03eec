// Exercise: the practice page's exercise view, the kit's view with the application's title,
// score-label setting, filter control and action handlers. FilterExercise: the "Filter" button
// and its modal dialog of difficulties, types and topics.
#pragma once

#include <array>
#include <string_view>

#include "praxboard/filter_values.h"
#include "shell/node.h"

namespace praxboard::components {

using praxboard::DIFFICULTIES;
using praxboard::EXERCISE_TYPES;
using praxboard::TOPICS;

shell::Node Exercise();
shell::Node FilterExercise();

}  // namespace praxboard::components
