/*
 * Checks how metadata conditions are evaluated and how unit filters are read from JSON. A
 * KeyValueFilter is a course condition, a lesson condition or a combination of further filters,
 * and it is asked at two levels: matches_course() for admitting a course as a whole,
 * matches_lesson() for one lesson together with its course's metadata. A course that is not
 * admitted as a whole can still have admitted lessons. The JSON tests compare either the filter
 * that was read or the wording and position in the error.
 */
#include "sorvik/data/filter.h"

#include <gtest/gtest.h>

namespace sorvik {
namespace {

KeyValueFilter course(std::string key, std::string value, FilterType type = FilterType::Include) {
  return {KeyValueFilter::CourseFilter{std::move(key), std::move(value), type}};
}
KeyValueFilter lesson(std::string key, std::string value, FilterType type = FilterType::Include) {
  return {KeyValueFilter::LessonFilter{std::move(key), std::move(value), type}};
}
KeyValueFilter combined(FilterOp op, std::vector<KeyValueFilter> filters) {
  return {KeyValueFilter::CombinedFilter{op, std::move(filters)}};
}

TEST(MetadataMatchesTest, ComparesKeysAndValuesExactly) {
  struct Case {
    std::optional<Metadata> metadata;
    bool found;
  };
  // The rows without a match cover absent metadata, an absent key, an empty value list, and a
  // difference in case or a trailing space. In the last row one equal value among several is
  // enough.
  const std::vector<Case> cases = {
      {std::nullopt, false},
      {Metadata{}, false},
      {Metadata{{"topic", {}}}, false},
      {Metadata{{"Topic", {"graph"}}}, false},
      {Metadata{{"topic", {"Graph"}}}, false},
      {Metadata{{"topic", {"graph "}}}, false},
      {Metadata{{"topic", {"graph"}}}, true},
      {Metadata{{"other", {"x"}}, {"topic", {"tree", "graph"}}}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(metadata_matches(c.metadata, "topic", "graph", FilterType::Include), c.found) << i;
    // Exclude is the exact negation, so a unit without metadata or without the key passes an
    // exclusion.
    EXPECT_EQ(metadata_matches(c.metadata, "topic", "graph", FilterType::Exclude), !c.found) << i;
  }
}

TEST(KeyValueFilterTest, CourseAndLessonTests) {
  const std::optional<Metadata> course_meta = Metadata{{"topic", {"graph", "tree"}}};
  // This lesson has topic dp and its course has not, so a course condition on dp shows that lesson
  // metadata plays no part in it.
  const std::optional<Metadata> easy = Metadata{{"difficulty", {"easy"}}, {"topic", {"dp"}}};
  const std::optional<Metadata> hard = Metadata{{"difficulty", {"hard"}}};
  struct Case {
    std::string what;
    KeyValueFilter filter;
    bool course;       // matches_course(course_meta)
    bool easy_lesson;  // matches_lesson(course_meta, easy)
    bool hard_lesson;  // matches_lesson(course_meta, hard)
  };
  const auto graph = course("topic", "graph");
  const auto is_easy = lesson("difficulty", "easy");
  // An empty All is true, an empty Any false. A lesson condition inside a combination keeps the
  // course from being admitted as a whole: Any of graph and easy is false for the course, though
  // graph is met, yet true for both lessons. An Any holding a nested combination is also false for
  // the course, while an All looks inside its nested Any.
  const std::vector<Case> cases = {
      {"All of none", combined(FilterOp::All, {}), true, true, true},
      {"Any of none", combined(FilterOp::Any, {}), false, false, false},
      {"course condition on a lesson", course("topic", "dp"), false, false, false},
      {"course condition met", graph, true, true, true},
      {"excluded course value", course("topic", "graph", FilterType::Exclude), false, false, false},
      {"lesson condition", is_easy, false, true, false},
      {"Any of course and lesson", combined(FilterOp::Any, {graph, is_easy}), false, true, true},
      {"Any of missed course and lesson", combined(FilterOp::Any, {course("topic", "x"), is_easy}),
       false, true, false},
      {"All of two courses", combined(FilterOp::All, {graph, course("topic", "tree")}), true, true,
       true},
      {"All of course and lesson", combined(FilterOp::All, {graph, is_easy}), false, true, false},
      {"nested All of Any", combined(FilterOp::All, {combined(FilterOp::Any, {graph})}), true, true,
       true},
      {"Any holding a combination", combined(FilterOp::Any, {combined(FilterOp::All, {})}), false,
       true, true},
      {"lesson deep inside", combined(FilterOp::All, {combined(FilterOp::All, {graph, is_easy})}),
       false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.filter.matches_course(course_meta), c.course) << c.what;
    EXPECT_EQ(c.filter.matches_lesson(course_meta, easy), c.easy_lesson) << c.what;
    EXPECT_EQ(c.filter.matches_lesson(course_meta, hard), c.hard_lesson) << c.what;
    if (c.course) {
      // A course admitted as a whole admits every lesson, whatever its metadata.
      EXPECT_TRUE(c.filter.matches_lesson(course_meta, std::nullopt)) << c.what;
    }
  }
}

TEST(UnitFilterJsonTest, ReadsEveryForm) {
  // Expected value of the nested JSON row below, which writes one condition as an object and the
  // other as an array.
  const KeyValueFilter metadata =
      combined(FilterOp::Any, {course("k", "v", FilterType::Exclude), lesson("k2", "v2")});
  struct Case {
    std::string text;
    UnitFilter expected;
  };
  // A variant's fields may come as an object, in any order and with unknown keys ignored, or as an
  // array in fixed order. In [["l"]] the outer array is thus the field list and the inner one the
  // IDs. ReviewListFilter, which has no fields, may be a bare name or a name with null. The depth
  // 18446744073709551615 is the largest u64 and must arrive exactly, which a detour through double
  // would not allow.
  const std::vector<Case> cases = {
      {R"("ReviewListFilter")", {UnitFilter::ReviewListFilter{}}},
      {R"({"ReviewListFilter": null})", {UnitFilter::ReviewListFilter{}}},
      {R"({"CourseFilter": {"course_ids": ["b::x", "a"]}})",
       {UnitFilter::CourseFilter{{UnitId("b::x"), UnitId("a")}}}},
      {R"({"LessonFilter": [["l"]]})", {UnitFilter::LessonFilter{{UnitId("l")}}}},
      {R"({"Dependents": {"unit_ids": []}})", {UnitFilter::Dependents{}}},
      {R"({"Dependencies": {"depth": 18446744073709551615, "note": [1], "unit_ids": ["x"]}})",
       {UnitFilter::Dependencies{{UnitId("x")}, UINT64_MAX}}},
      {R"({"MetadataFilter": {"filter": {"CombinedFilter": ["Any", [
           {"CourseFilter": {"filter_type": "Exclude", "value": "v", "key": "k"}},
           {"LessonFilter": ["k2", "v2", {"Include": null}]}]]}}})",
       {UnitFilter::MetadataFilter{metadata}}},
      {R"({"MetadataFilter": [{"CombinedFilter": {"filters": [], "op": {"All": null}}}]})",
       {UnitFilter::MetadataFilter{combined(FilterOp::All, {})}}},
  };
  for (const auto& c : cases) {
    auto got = json::read_json<UnitFilter>(c.text);
    // ASSERT, because the comparison below reads the value.
    ASSERT_TRUE(got.has_value()) << c.text << ": " << got.error().display();
    EXPECT_EQ(*got, c.expected) << c.text;
  }
}

TEST(UnitFilterJsonTest, RejectsMalformedFilters) {
  struct Case {
    std::string text;
    std::string words;
  };
  // Names are case-sensitive, so reviewListFilter and include are unknown. An array must have as
  // many elements as the variant has fields: Dependencies takes 2, so 3 fails. The outer object
  // holds exactly one key, which rules out both {} and two variants together. In the last row a
  // complete filter is followed by [], and text left after the value is an error.
  const std::vector<Case> cases = {
      {R"("CourseFilter")", "invalid type: unit variant, expected struct variant"},
      {R"({"Dependencies": {"unit_ids": []}})", "missing field `depth`"},
      {R"({"Dependencies": {"unit_ids": [], "depth": -1}})",
       "invalid value: integer `-1`, expected u64"},
      {R"({"Dependencies": {"unit_ids": [], "depth": 2.5}})", "invalid type: floating point `2.5`"},
      {R"({"Dependencies": [["a"], 1, 2]})",
       "invalid length 3, expected struct variant UnitFilter::Dependencies with 2 elements"},
      {R"({"ReviewListFilter": null, "Dependents": {"unit_ids": []}})", "map with a single key"},
      {"{}", "map with a single key"},
      {R"({"reviewListFilter": null})",
       "unknown variant `reviewListFilter`, expected one of `CourseFilter`, `LessonFilter`, "
       "`MetadataFilter`, `ReviewListFilter`, `Dependents`, `Dependencies`"},
      {R"({"CourseFilter": 5})",
       "invalid type: integer `5`, expected struct variant UnitFilter::CourseFilter"},
      {R"({"CourseFilter": {"course_ids": [1]}})", "expected a string"},
      {R"({"LessonFilter": {"lesson_ids": null}})", "invalid type: null, expected a sequence"},
      {R"({"MetadataFilter": {"filter": {"CombinedFilter": ["All"]}}})",
       "invalid length 1, expected struct variant KeyValueFilter::CombinedFilter with 2 elements"},
      {R"({"MetadataFilter": {"filter": "LessonFilter"}})", "expected struct variant"},
      {R"({"MetadataFilter": {"filter": {"CourseFilter": {"key": "k", "value": "v"}}}})",
       "missing field `filter_type`"},
      {R"({"MetadataFilter": {"filter": {"CourseFilter": ["k", "v", "include"]}}})",
       "unknown variant `include`, expected `Include` or `Exclude`"},
      {R"({"MetadataFilter": {"filter": {"LessonFilter": ["k", ["v"], "Include"]}}})",
       "invalid type: sequence, expected a string"},
      {R"({"MetadataFilter": {"filter": {"CombinedFilter": [{"All": 0}, []]}}})",
       "invalid type: integer `0`, expected null"},
      {R"({"MetadataFilter": {"filter": {"CourseFilter": ["k", "v", "Include"]}}} [])",
       "trailing characters"},
  };
  for (const auto& c : cases) {
    auto got = json::read_json<UnitFilter>(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    EXPECT_NE(got.error().display().find(c.words), std::string::npos)
        << c.text << ": " << got.error().display();
    // Each error must also tell where in the text it arose, whether the syntax or the filter's
    // shape was wrong.
    EXPECT_NE(got.error().display().find(" at line "), std::string::npos) << c.text;
  }
}

}  // namespace
}  // namespace sorvik
