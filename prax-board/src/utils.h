// Display names of units and the order of the course list. Pure functions of the id text.
//
//   course_display_name(UnitId("praxboard::leetcode::graph"))  == "Leetcode - graph"
//   exercise_display_name(UnitId("a::leetcode::graph::easy::x")) == "LeetCode - graph - easy - x"
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "sorvik/unit_id.h"

namespace praxboard {

// The id split at every "::", empty parts kept.
std::vector<std::string_view> id_parts(std::string_view id);

// Words cut at non-alphanumerics and case changes, each capitalised: "HTMLParser" -> "Html Parser".
std::string title_case(std::string_view text);

// "{title case of part 2} - {part 3}" for ids of three or more parts, else the id unchanged.
std::string course_display_name(sorvik::UnitId id);

// "LeetCode - {part 3} - {part 4} - {part 5}" for ids of five or more parts whose part 2 is
// "leetcode", else the id unchanged.
std::string exercise_display_name(sorvik::UnitId id);

// Parts 3 compared as bytes when both ids have three or more parts, else the whole texts.
std::strong_ordering compare_course_ids(sorvik::UnitId a, sorvik::UnitId b);

// Sorts the course list stably by compare_course_ids. The comparison is not transitive when
// ids of fewer than three parts are mixed with longer ones, so the sort runs on a strict key
// (part 3 for ids with three or more parts, the whole text otherwise) that agrees with it
// wherever it is consistent.
void sort_course_ids(std::vector<sorvik::UnitId>& ids);

}  // namespace praxboard
