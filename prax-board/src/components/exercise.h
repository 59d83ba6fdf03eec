// Exercise: the practice page's exercise view, the kit's view with the application's title,
// score-label setting, filter control and action handlers. FilterExercise: the "Filter" button
// and its modal dialog of difficulties, types and topics.
#pragma once

#include <array>
#include <string_view>

#include "shell/node.h"

namespace praxboard::components {

// Values of the lesson metadata key "leetcode_difficulty".
inline constexpr std::array<std::string_view, 3> DIFFICULTIES{"easy", "medium", "hard"};
// The lesson metadata keys of the two exercise types.
inline constexpr std::array<std::string_view, 2> EXERCISE_TYPES{"extra", "premium"};
// Values of the course metadata key "leetcode_topic".
inline constexpr std::array<std::string_view, 46> TOPICS{
    "array",           "backtracking",        "binary-indexed-tree", "binary-search",
    "binary-search-tree", "binary-tree",      "bit-manipulation",    "bitmask",
    "breadth-first-search", "combinatorics",  "counting",            "data-stream",
    "database",        "design",              "divide-and-conquer",  "dynamic-programming",
    "enumeration",     "geometry",            "graph",               "greedy",
    "hash-table",      "heap-priority-queue", "linked-list",         "math",
    "matrix",          "memoization",         "merge-sort",          "monotonic-queue",
    "monotonic-stack", "number-theory",       "ordered-set",         "prefix-sum",
    "recursion",       "segment-tree",        "shortest-path",       "simulation",
    "sliding-window",  "sorting",             "stack",               "string",
    "string-matching", "topological-sort",    "tree",                "trie",
    "two-pointers",    "union-find",
};

shell::Node Exercise();
shell::Node FilterExercise();

}  // namespace praxboard::components
