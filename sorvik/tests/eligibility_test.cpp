/*
 * Checks when the scheduler treats a unit as reachable: whether its dependencies are satisfied,
 * whether other units supersede it, and how metadata conditions change the dependency lookup. Each
 * test builds a small library in memory, opens an engine on a temporary folder, changes its state
 * through the engine where needed, and then asks the scheduler directly. Grade levels count from
 * 0, so level 4 is a score of 5. Trials are stamped ahead of the clock, which keeps ageing out of
 * the expected scores.
 */
#include "engine_fixture.h"

namespace sorvik {
namespace {

using testing::grade;
using testing::LibraryBuilder;
using testing::TempFolder;

// Lesson p (two exercises) is the prerequisite of lesson q; an empty lesson z also precedes q.
SerializedCourseLibrary prerequisite_library() {
  // z has no exercises to grade; as a second prerequisite of q it shows that such a lesson does
  // not hold q back.
  return LibraryBuilder()
      .course("c")
      .lesson("c::p", "c")
      .lesson("c::z", "c")
      .lesson("c::q", "c", {"c::p", "c::z"})
      .exercises("c::p", 2)
      .exercises("c::q", 1)
      .build();
}

TEST(EligibilityTest, PrerequisiteNeedsScoreAndPractice) {
  struct Case {
    const char* name;
    // level0 and times0 go to p's first exercise, level1 and times1 to its second.
    std::uint8_t level0, level1;
    int times0, times1;
    bool satisfied;
  };
  // The first two rows differ only in practice: levels 2 and 3 are grades 3 and 4, mean 3.5, but 1
  // and 2 trials average 1.5 and fail where 2 and 2 pass. In the last row grades 2 and 3 give 2.5,
  // which five trials each cannot make up for.
  const std::vector<Case> cases = {
      {"3.5 with 1.5 trials", 2, 3, 1, 2, false},
      {"3.5 with 2 trials", 2, 3, 2, 2, true},
      {"2.5 with 5 trials", 1, 2, 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder and engine per row, since trials kept from the row before would change both
    // averages.
    TempFolder root;
    auto engine = testing::open_engine(root.path(), prerequisite_library());
    grade(engine, "c::p::e0", c.level0, c.times0);
    grade(engine, "c::p::e1", c.level1, c.times1);
    EXPECT_EQ(engine.scheduler().dependencies_satisfied(UnitId("c::q"), nullptr), c.satisfied);
  }
}

TEST(EligibilityTest, MasteredOrSupersededPrerequisitesNeverBlock) {
  for (const char* marked : {"c::p", "c"}) {
    SCOPED_TRACE(marked);
    TempFolder root;
    auto engine = testing::open_engine(root.path(), prerequisite_library());
    // Without this check the later success could come from a p that never blocked at all.
    EXPECT_FALSE(engine.scheduler().dependencies_satisfied(UnitId("c::q"), nullptr));
    ASSERT_TRUE(engine.add_to_blacklist(UnitId(marked)).has_value());
    EXPECT_TRUE(engine.scheduler().dependencies_satisfied(UnitId("c::q"), nullptr));
  }
  // p superseded by s, which scores 5: p no longer blocks once its own exercises are practised.
  TempFolder root;
  auto engine = testing::open_engine(root.path(), LibraryBuilder()
                                                      .course("c")
                                                      .lesson("c::p", "c")
                                                      .lesson("c::s", "c")
                                                      .lesson("c::q", "c", {"c::p"})
                                                      .exercises("c::p", 1)
                                                      .exercises("c::s", 1)
                                                      .exercises("c::q", 1)
                                                      .superseded("c::s", {"c::p"})
                                                      .build());
  grade(engine, "c::s::e0", 4);
  // A strong s is not enough: p's only exercise has no trial yet, so p still counts as a
  // prerequisite.
  EXPECT_FALSE(engine.scheduler().dependencies_satisfied(UnitId("c::q"), nullptr));
  // Level 0 is a grade of 1, too low for a prerequisite; q opens because the trial completes p's
  // practice and s then supersedes p.
  grade(engine, "c::p::e0", 0);
  EXPECT_TRUE(engine.scheduler().dependencies_satisfied(UnitId("c::q"), nullptr));
}

TEST(EligibilityTest, SupersedingNeedsStrongUnitsAndPractisedExercises) {
  // a is superseded by b; b is superseded by c.
  TempFolder root;
  auto engine = testing::open_engine(root.path(), LibraryBuilder()
                                                      .course("k")
                                                      .lesson("k::a", "k")
                                                      .lesson("k::b", "k")
                                                      .lesson("k::c", "k")
                                                      .exercises("k::a", 2)
                                                      .exercises("k::b", 1)
                                                      .exercises("k::c", 1)
                                                      .superseded("k::b", {"k::a"})
                                                      .superseded("k::c", {"k::b"})
                                                      .build());
  Scheduler& s = engine.scheduler();
  const UnitIdSet by_b{UnitId("k::b")};
  EXPECT_FALSE(s.is_superseded(UnitId("k::a"), {}));
  grade(engine, "k::a::e0", 2);
  grade(engine, "k::b::e0", 4);
  EXPECT_FALSE(s.is_superseded(UnitId("k::a"), by_b));  // a::e1 never practised
  grade(engine, "k::a::e1", 2);
  EXPECT_TRUE(s.is_superseded(UnitId("k::a"), by_b));
  // Grades 5 and 3 have a plain mean of exactly 4.0, so the drop depends on the newer one counting
  // for more. The extra ten seconds put it after the first even if both are recorded within the
  // same second.
  grade(engine, "k::b::e0", 2, 1, testing::soon() + 10);  // b falls below 4.0
  EXPECT_FALSE(s.is_superseded(UnitId("k::a"), by_b));
  // Once b is itself superseded by a strong c, a's effective superseding set is {c}.
  grade(engine, "k::c::e0", 4);
  // Only b is declared to supersede a, but b gives way to c here, because b's exercise is
  // practised and c scores 5.
  auto effective = s.effective_superseding(UnitId("k::a"));
  ASSERT_TRUE(effective.has_value());
  EXPECT_EQ(*effective, UnitIdSet{UnitId("k::c")});
  EXPECT_TRUE(s.is_superseded(UnitId("k::a"), *effective));
  // Nothing supersedes c, which is reported as no value and not as an empty set.
  EXPECT_EQ(s.effective_superseding(UnitId("k::c")), std::nullopt);
  // Superseding units without a score (all mastered) do not hold a unit back.
  ASSERT_TRUE(engine.add_to_blacklist(UnitId("k::c")).has_value());
  EXPECT_TRUE(s.is_superseded(UnitId("k::b"), UnitIdSet{UnitId("k::c")}));
}

// Gives a unit the single key level with one value, so including easy admits exactly the units
// tagged easy.
Metadata tagged(std::string value) { return Metadata{{"level", {std::move(value)}}}; }

TEST(EligibilityTest, MetadataConditionReplacesExcludedPrerequisites) {
  // Course pre (excluded) with lessons l1 -> l2 (admitted) and l0 (excluded); course main
  // depends on pre.
  TempFolder root;
  auto engine =
      testing::open_engine(root.path(), LibraryBuilder()
                                            .course("base", {}, tagged("easy"))
                                            .course("pre", {"base"}, tagged("hard"))
                                            .course("main", {"pre"}, tagged("easy"))
                                            .lesson("base::b", "base", {}, tagged("easy"))
                                            .lesson("pre::l0", "pre", {}, tagged("hard"))
                                            .lesson("pre::l1", "pre", {}, tagged("easy"))
                                            .lesson("pre::l2", "pre", {"pre::l1"}, tagged("easy"))
                                            .lesson("main::m", "main", {}, tagged("easy"))
                                            .exercises("base::b", 1)
                                            .exercises("pre::l1", 1)
                                            .exercises("pre::l2", 1)
                                            .exercises("main::m", 1)
                                            .build());
  Scheduler& s = engine.scheduler();
  const KeyValueFilter lessons_easy{
      KeyValueFilter::LessonFilter{"level", "easy", FilterType::Include}};
  UnitIdSet visited;
  // A lesson condition resolves pre through its lessons: l0 is excluded, l1 and l2 are admitted,
  // and only l2 remains, as the end of the chain.
  EXPECT_EQ(s.resolve_dependency(UnitId("pre"), &lessons_easy, visited),
            UnitIdSet{UnitId("pre::l2")});
  const KeyValueFilter nothing{KeyValueFilter::LessonFilter{"level", "none", FilterType::Include}};
  // Emptied so that the next resolution starts with no unit marked as visited.
  visited.clear();
  EXPECT_TRUE(s.resolve_dependency(UnitId("pre"), &nothing, visited).empty());
  const KeyValueFilter courses_easy{
      KeyValueFilter::CourseFilter{"level", "easy", FilterType::Include}};
  visited.clear();
  // pre fails the course condition as a whole, so the search moves on to its own dependency base,
  // which is tagged easy.
  EXPECT_EQ(s.resolve_dependency(UnitId("pre"), &courses_easy, visited), UnitIdSet{UnitId("base")});

  struct Case {
    const char* unit;
    const KeyValueFilter* filter;
    std::string result;  // "true", "false" or the error text
  };
  // With no filter the answer is true even for the unknown ghost. With a filter, an exercise or an
  // unknown unit is an error rather than false.
  const std::vector<Case> cases = {
      {"pre::l1::e0", nullptr, "true"},
      {"ghost", nullptr, "true"},
      {"pre::l1::e0", &lessons_easy,
       "cannot apply metadata filter to exercise with ID pre::l1::e0"},
      {"ghost", &lessons_easy, "missing unit type for unit with ID ghost"},
      {"pre::l0", &lessons_easy, "false"},
      {"pre::l1", &lessons_easy, "true"},
      {"pre", &courses_easy, "false"},
      {"main", &courses_easy, "true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    auto got = s.apply_metadata_filter(UnitId(c.unit), c.filter);
    EXPECT_EQ(got ? (*got ? "true" : "false") : got.error().display(), c.result);
  }
}

}  // namespace
}  // namespace sorvik
