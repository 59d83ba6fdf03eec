// The values the exercise filter offers: difficulties, exercise types and the problem topics a
// course may carry as its "leetcode_topic". The course compiler checks the built-in courses
// against the same topics.
#pragma once

#include <array>
#include <string_view>

namespace praxboard {

// Values of the lesson metadata key "leetcode_difficulty".
inline constexpr std::array<std::string_view, 3> DIFFICULTIES{"easy", "medium", "hard"};
// The lesson metadata keys of the two exercise types.
inline constexpr std::array<std::string_view, 2> EXERCISE_TYPES{"extra", "premium"};
// Values of the course metadata key "leetcode_topic".
inline constexpr std::array<std::string_view, 46> TOPICS{
    "array",
    "backtracking",
    "binary-indexed-tree",
    "binary-search",
    "binary-search-tree",
    "binary-tree",
    "bit-manipulation",
    "bitmask",
    "breadth-first-search",
    "combinatorics",
    "counting",
    "data-stream",
    "database",
    "design",
    "divide-and-conquer",
    "dynamic-programming",
    "enumeration",
    "geometry",
    "graph",
    "greedy",
    "hash-table",
    "heap-priority-queue",
    "linked-list",
    "math",
    "matrix",
    "memoization",
    "merge-sort",
    "monotonic-queue",
    "monotonic-stack",
    "number-theory",
    "ordered-set",
    "prefix-sum",
    "recursion",
    "segment-tree",
    "shortest-path",
    "simulation",
    "sliding-window",
    "sorting",
    "stack",
    "string",
    "string-matching",
    "topological-sort",
    "tree",
    "trie",
    "two-pointers",
    "union-find",
};

}  // namespace praxboard
