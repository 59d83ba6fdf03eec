/*
 * Pins how unit ids, whose parts are separated by "::", become names on screen and how courses are
 * sorted. Ids that do not have the expected shape come back unchanged instead of failing.
 */
#include "utils.h"

#include <gtest/gtest.h>

namespace praxboard {
namespace {

using sorvik::UnitId;

// Part 2 is split into words and capitalised, then part 3 follows as written; later parts are
// dropped. Fewer than three parts give the id itself, but an empty part counts: "a::::b" has an
// empty part 2 and gives " - b". Lowering "ΣΟΦΟΣ" needs the final form of sigma at the end of the
// word.
TEST(DisplayNamesTest, CourseNames) {
  struct Case {
    const char* id;
    const char* name;
  } cases[] = {
      {"a::leetcode::arrays", "Leetcode - arrays"},
      {"a::b", "a::b"},
      {"a::two-sum_problems::x::y", "Two Sum Problems - x"},
      {"a::::b", " - b"},
      {"", ""},
      {"a::camelCase::x", "Camel Case - x"},
      {"a::HTMLParser::x", "Html Parser - x"},
      {"a::abc2Def::x", "Abc2 Def - x"},
      {"a::ΣΟΦΟΣ::x", "Σοφος - x"},
      {"a::straße::x", "Straße - x"},
      {"a::ßa::x", "SSa - x"},       // full mapping: one character becomes two
      {"a::ǆemal::x", "Ǆemal - x"},  // upper case, not title case
  };
  for (const Case& c : cases) EXPECT_EQ(course_display_name(UnitId(c.id)), c.name) << c.id;
}

// Needs at least five parts with exactly "leetcode" second; a sixth part is dropped.
TEST(DisplayNamesTest, ExerciseNames) {
  struct Case {
    const char* id;
    const char* name;
  } cases[] = {
      {"a::leetcode::b::c::d", "LeetCode - b - c - d"},
      {"a::leetcode::b::c::d::e", "LeetCode - b - c - d"},
      {"a::leetcode::b::c", "a::leetcode::b::c"},
      {"a::LeetCode::b::c::d", "a::LeetCode::b::c::d"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(exercise_display_name(UnitId(c.id)), c.name) << c.id;
}

TEST(DisplayNamesTest, CourseOrder) {
  EXPECT_EQ(compare_course_ids(UnitId("z::y::apple"), UnitId("a::b::banana")),
            std::strong_ordering::less);
  EXPECT_EQ(compare_course_ids(UnitId("q::r::s"), UnitId("a::b::s")), std::strong_ordering::equal);
  EXPECT_EQ(compare_course_ids(UnitId("a::b"), UnitId("a::b::c")), std::strong_ordering::less);

  // The expected order fits ids without a part 3 being compared by their whole text: "a::b"
  // precedes "apple" because ":" sorts before "p", and "x" follows "s".
  std::vector<UnitId> ids{UnitId("q::r::s"), UnitId("z::y::apple"), UnitId("a::b::s"), UnitId("x"),
                          UnitId("a::b")};
  sort_course_ids(ids);
  std::vector<std::string> texts;
  for (auto id : ids) texts.push_back(id.str());
  // Equal parts 3 keep their incoming order; every id is kept.
  EXPECT_EQ(texts, (std::vector<std::string>{"a::b", "z::y::apple", "q::r::s", "a::b::s", "x"}));
}

}  // namespace
}  // namespace praxboard
