/*
 * Checks how the ticks of the filter dialog become an exercise filter, by comparing its structure
 * and by matching it against metadata. The small builders make the expected conditions, and
 * conditions() unwraps the real filter down to its list. Extra, premium and difficulty are
 * conditions on the lesson, while the topic is one on the course.
 */
#include "exercise_filter.h"

#include <gtest/gtest.h>

namespace praxboard {
namespace {

using sorvik::FilterOp;
using sorvik::FilterType;
using sorvik::KeyValueFilter;
using sorvik::Metadata;

KeyValueFilter lesson(const char* key, const char* value) {
  return {KeyValueFilter::LessonFilter{key, value, FilterType::Include}};
}
KeyValueFilter course(const char* key, const char* value) {
  return {KeyValueFilter::CourseFilter{key, value, FilterType::Include}};
}
KeyValueFilter any(std::vector<KeyValueFilter> filters) {
  return {KeyValueFilter::CombinedFilter{FilterOp::Any, std::move(filters)}};
}

// The metadata condition inside the filter, which must be All over the conditions.
std::vector<KeyValueFilter> conditions(const std::optional<sorvik::ExerciseFilter>& filter) {
  // EXPECT and an early return stand in for ASSERT, which cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(filter.has_value());
  if (!filter) return {};
  // std::get throws when the variant holds another alternative, so a filter of a different shape
  // fails the test here.
  const auto& unit = std::get<sorvik::ExerciseFilter::UnitFilter>(filter->variant).filter;
  const auto& metadata = std::get<sorvik::UnitFilter::MetadataFilter>(unit.variant).filter;
  const auto& all = std::get<KeyValueFilter::CombinedFilter>(metadata.variant);
  EXPECT_EQ(all.op, FilterOp::All);
  return all.filters;
}

TEST(ExerciseFilterTest, NoRestrictionWithoutSelectionsOrWithBothTypesOnly) {
  EXPECT_FALSE(build_exercise_filter(false, false, {}, {}).has_value());
  EXPECT_FALSE(build_exercise_filter(true, true, {}, {}).has_value());
}

// The lists are compared in order: extra, premium, topics, difficulties. With extra ticked and
// "easy" chosen, extra adds no condition, premium=false comes first and the difficulty follows.
// Several topics or difficulties form one Any group in the order given.
TEST(ExerciseFilterTest, ConditionsInTheirOrder) {
  struct Case {
    const char* name;
    bool extra;
    bool premium;
    std::vector<std::string> topics;
    std::vector<std::string> difficulties;
    std::vector<KeyValueFilter> expected;
  } cases[] = {
      {"topic only",
       false,
       false,
       {"graph"},
       {},
       {lesson("extra", "false"), lesson("premium", "false"),
        any({course("leetcode_topic", "graph")})}},
      {"extra and a difficulty",
       true,
       false,
       {},
       {"easy"},
       {lesson("premium", "false"), any({lesson("leetcode_difficulty", "easy")})}},
      {"premium only", false, true, {}, {}, {lesson("extra", "false")}},
      {"everything",
       true,
       true,
       {"tree", "array"},
       {"hard", "easy"},
       {any({course("leetcode_topic", "tree"), course("leetcode_topic", "array")}),
        any({lesson("leetcode_difficulty", "hard"), lesson("leetcode_difficulty", "easy")})}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(conditions(build_exercise_filter(c.extra, c.premium, c.topics, c.difficulties)),
              c.expected)
        << c.name;
}

TEST(ExerciseFilterTest, UntickedTypesAreExcludedOnceAnythingIsTicked) {
  const auto filter = build_exercise_filter(false, false, {"graph"}, {"easy"});
  ASSERT_TRUE(filter.has_value());
  // Puts the unwrapped conditions back under All, so that they can be matched directly against a
  // pair of course and lesson metadata.
  const KeyValueFilter all{KeyValueFilter::CombinedFilter{FilterOp::All, conditions(filter)}};
  const Metadata graph{{"leetcode_topic", {"graph"}}};
  const Metadata easy{
      {"leetcode_difficulty", {"easy"}}, {"extra", {"false"}}, {"premium", {"false"}}};
  // The variants are copies of the matching lesson with one key changed, so a refusal can come
  // only from the condition on that key.
  Metadata easy_extra = easy;
  easy_extra["extra"] = {"true"};
  Metadata medium = easy;
  medium["leetcode_difficulty"] = {"medium"};
  EXPECT_TRUE(all.matches_lesson(graph, easy));
  EXPECT_FALSE(all.matches_lesson(graph, easy_extra));
  EXPECT_FALSE(all.matches_lesson(graph, medium));
  // The lesson is the one accepted above; only the course topic differs.
  EXPECT_FALSE(all.matches_lesson(Metadata{{"leetcode_topic", {"tree"}}}, easy));
}

}  // namespace
}  // namespace praxboard
