// The metadata the built-in courses carry, shared by the course compiler that writes it and the
// application whose exercise filter reads it: every course names its problem topic, every lesson
// its difficulty and whether it is an extra or a premium lesson ("true" or "false").
//
//   KeyValueFilter::LessonFilter{course_metadata::EXTRA_KEY, "false", FilterType::Include}
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace sorvik::course_metadata {

// Course metadata key: one value from TOPICS.
inline constexpr char TOPIC_KEY[] = "leetcode_topic";
// Lesson metadata keys: one value from DIFFICULTIES; "true" or "false" for the exercise types.
inline constexpr char DIFFICULTY_KEY[] = "leetcode_difficulty";
inline constexpr char EXTRA_KEY[] = "extra";
inline constexpr char PREMIUM_KEY[] = "premium";

inline constexpr std::array<std::string_view, 3> DIFFICULTIES{"easy", "medium", "hard"};
// The lesson metadata keys of the two exercise types.
inline constexpr std::array<std::string_view, 2> EXERCISE_TYPES{EXTRA_KEY, PREMIUM_KEY};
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

inline bool is_topic(std::string_view text) {
  return std::find(TOPICS.begin(), TOPICS.end(), text) != TOPICS.end();
}

inline bool is_difficulty(std::string_view text) {
  return std::find(DIFFICULTIES.begin(), DIFFICULTIES.end(), text) != DIFFICULTIES.end();
}

}  // namespace sorvik::course_metadata
