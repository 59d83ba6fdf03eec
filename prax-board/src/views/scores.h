// Scores: the score legend, then the scores of the LeetCode courses.
#pragma once

#include "shell/node.h"

namespace praxboard::views {

shell::Node Scores();

}  // namespace praxboard::views
