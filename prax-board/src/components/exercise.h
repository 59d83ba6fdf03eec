// Exercise: the practice page's exercise view, the kit's view with the application's title,
// score-label setting, filter control and action handlers. FilterExercise: the "Filter" button
// and its modal dialog of difficulties, types and topics.
#pragma once

#include "shell/node.h"
#include "sorvik-common/course_metadata.h"

namespace praxboard::components {

// The values the filter dialog offers, in its order.
using sorvik::course_metadata::DIFFICULTIES;
using sorvik::course_metadata::EXERCISE_TYPES;
using sorvik::course_metadata::TOPICS;

shell::Node Exercise();
shell::Node FilterExercise();

}  // namespace praxboard::components
