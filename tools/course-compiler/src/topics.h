// The problem topics a course may carry as its "leetcode_topic" (the filter dialog lists the
// same set).
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace course_compiler {

inline constexpr std::array<std::string_view, 46> kTopics = {
    "array",           "backtracking",       "binary-indexed-tree", "binary-search",
    "binary-search-tree", "binary-tree",     "bit-manipulation",    "bitmask",
    "breadth-first-search", "combinatorics", "counting",            "data-stream",
    "database",        "design",             "divide-and-conquer",  "dynamic-programming",
    "enumeration",     "geometry",           "graph",               "greedy",
    "hash-table",      "heap-priority-queue", "linked-list",        "math",
    "matrix",          "memoization",        "merge-sort",          "monotonic-queue",
    "monotonic-stack", "number-theory",      "ordered-set",         "prefix-sum",
    "recursion",       "segment-tree",       "shortest-path",       "simulation",
    "sliding-window",  "sorting",            "stack",               "string",
    "string-matching", "topological-sort",   "tree",                "trie",
    "two-pointers",    "union-find",
};

inline bool is_topic(std::string_view text) {
  return std::find(kTopics.begin(), kTopics.end(), text) != kTopics.end();
}

}  // namespace course_compiler
