/*
 * Checks the graph of courses, lessons and exercises: how units and their relations are added,
 * what a failure says, and what the queries return afterwards. Graphs are built through the add
 * calls and read back as sorted text lists with texts(), or the failure text is read with
 * message(). For links that are broken, null or cyclic, Relations or a bare UnitGraphRelations can
 * fill the maps directly. Sinks come from add_dependencies, and starting lessons from a later
 * update_starting_lessons, so tests that look at either make those calls first.
 */
#include "sorvik/unit_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace sorvik {
namespace {

UnitId id(std::string_view text) { return UnitId(text); }

// Sorted, so that expectations do not depend on the set's iteration order.
std::vector<std::string> texts(const UnitIdSet& set) {
  std::vector<std::string> out;
  for (UnitId u : set) out.push_back(u.str());
  std::sort(out.begin(), out.end());
  return out;
}

// A missing set and an empty one both come out as an empty list, so tests that must tell them
// apart use has_value().
std::vector<std::string> texts(const std::optional<SharedUnitSet>& set) {
  return set ? texts(**set) : std::vector<std::string>{};
}

using Texts = std::vector<std::string>;

// The cause message of a failed graph operation.
std::string message(const UnitGraphResult& r) {
  // The marker turns an unexpected success into a plain mismatch in the comparison, without
  // reading an error that is not there.
  return r ? std::string("<success>") : r.error().cause().display();
}

std::shared_ptr<UnitIdSet> set_of(std::initializer_list<const char*> ids) {
  auto s = std::make_shared<UnitIdSet>();
  for (const char* t : ids) s->insert(UnitId(t));
  return s;
}

TEST(UnitGraphTest, AddingUnitsRecordsTypesAndMembership) {
  UnitGraph g;
  ASSERT_TRUE(g.add_course(id("c")));
  ASSERT_TRUE(g.add_lesson(id("c::l1"), id("c")));
  ASSERT_TRUE(g.add_lesson(id("c::l2"), id("c")));
  ASSERT_TRUE(g.add_exercise(id("c::l1::e"), id("c::l1")));
  // A course met first through its lesson needs no add_course.
  ASSERT_TRUE(g.add_lesson(id("d::l"), id("d")));

  EXPECT_EQ(g.get_unit_type(id("c")), UnitType::Course);
  EXPECT_EQ(g.get_unit_type(id("d")), UnitType::Course);
  EXPECT_EQ(g.get_unit_type(id("c::l1")), UnitType::Lesson);
  EXPECT_EQ(g.get_unit_type(id("c::l1::e")), UnitType::Exercise);
  EXPECT_EQ(g.get_unit_type(id("unknown")), std::nullopt);
  EXPECT_EQ(texts(g.get_course_lessons(id("c"))), (Texts{"c::l1", "c::l2"}));
  EXPECT_EQ(g.get_lesson_course(id("c::l2")), id("c"));
  EXPECT_EQ(texts(g.get_lesson_exercises(id("c::l1"))), (Texts{"c::l1::e"}));
  EXPECT_EQ(g.get_exercise_lesson(id("c::l1::e")), id("c::l1"));
  EXPECT_FALSE(g.get_course_lessons(id("c::l1")).has_value());
  EXPECT_FALSE(g.get_lesson_course(id("c")).has_value());
}

TEST(UnitGraphTest, AddFailuresNameTheUnitAndTheReason) {
  UnitGraph g;
  ASSERT_TRUE(g.add_course(id("c")));
  ASSERT_TRUE(g.add_lesson(id("c::l"), id("c")));
  ASSERT_TRUE(g.add_exercise(id("c::l::e"), id("c::l")));

  struct Case {
    UnitGraphResult result;
    UnitType type;
    const char* unit;
    const char* message;
  };
  // All six calls run here, in list order, before the first check, and share one graph. The
  // message speaks of the type asked for, not the recorded one: c::l is a lesson, yet adding it as
  // a course reports that course c::l already exists.
  std::vector<Case> cases{
      {g.add_course(id("c")), UnitType::Course, "c", "course with ID c already exists"},
      {g.add_course(id("c::l")), UnitType::Course, "c::l", "course with ID c::l already exists"},
      {g.add_lesson(id("c::l"), id("c")), UnitType::Lesson, "c::l",
       "lesson with ID c::l already exists"},
      {g.add_exercise(id("c::l::e"), id("c::l")), UnitType::Exercise, "c::l::e",
       "exercise with ID c::l::e already exists"},
      // The parent has another type: the type-update message names the parent.
      {g.add_lesson(id("c::l::x"), id("c::l")), UnitType::Lesson, "c::l::x",
       "cannot update unit type of unit c::l from type Lesson) to Course."},
      {g.add_exercise(id("c::e2"), id("c")), UnitType::Exercise, "c::e2",
       "cannot update unit type of unit c from type Course) to Lesson."},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.result) << c.message;
    const UnitGraphError& e = c.result.error();
    EXPECT_EQ(e.variant(), UnitGraphError::Variant::AddGraphUnit) << c.message;
    EXPECT_EQ(e.unit_type(), c.type) << c.message;
    EXPECT_EQ(e.unit_id(), id(c.unit)) << c.message;
    EXPECT_EQ(e.cause().display(), c.message);
  }
  // The new unit's type stays recorded after its parent's type conflicted, nothing else changed.
  EXPECT_EQ(g.get_unit_type(id("c::l::x")), UnitType::Lesson);
  EXPECT_FALSE(g.get_lesson_course(id("c::l::x")).has_value());
  EXPECT_EQ(texts(g.get_lesson_exercises(id("c::l"))), (Texts{"c::l::e"}));
}

TEST(UnitGraphTest, AddDependenciesChecksInOrder) {
  UnitGraph g;
  ASSERT_TRUE(g.add_lesson(id("c::l"), id("c")));
  struct Case {
    UnitId unit;
    UnitType type;
    std::vector<UnitId> deps;
    const char* message;
  };
  std::vector<Case> cases{
      // Exercise type fails first, even for an unknown unit depending on itself.
      {id("x"), UnitType::Exercise, {id("x")}, "exercise x cannot have dependencies"},
      // Self-dependency is found before the missing registration.
      {id("x"), UnitType::Lesson, {id("x")}, "unit x cannot depend on itself"},
      {id("x"),
       UnitType::Course,
       {id("y")},
       "unit x of type Course must be explicitly added before adding dependencies"},
  };
  for (const auto& c : cases) {
    auto r = g.add_dependencies(c.unit, c.type, c.deps);
    ASSERT_FALSE(r) << c.message;
    EXPECT_EQ(r.error().variant(), UnitGraphError::Variant::AddDependencies);
    EXPECT_EQ(r.error().unit_type(), c.type);
    EXPECT_EQ(r.error().unit_id(), c.unit);
    EXPECT_EQ(message(r), c.message);
  }
  // The refused calls left nothing behind. The sinks are empty although course c exists, because
  // being added to the graph does not by itself make a course a sink.
  EXPECT_FALSE(g.get_dependencies(id("x")).has_value());
  EXPECT_TRUE(g.get_dependency_sinks()->empty());

  // The given type is only compared with Exercise: a lesson passed as Course is accepted.
  ASSERT_TRUE(g.add_dependencies(id("c::l"), UnitType::Course, {id("a"), id("b")}));
  // Repeated calls add to the set, and the second a is merged into the first. Neither a nor b was
  // ever added as a unit, so a dependency may name an unknown one.
  ASSERT_TRUE(g.add_dependencies(id("c::l"), UnitType::Lesson, {id("a")}));
  EXPECT_EQ(texts(g.get_dependencies(id("c::l"))), (Texts{"a", "b"}));
  EXPECT_EQ(texts(g.get_dependents(id("a"))), (Texts{"c::l"}));
  EXPECT_EQ(texts(g.get_dependents(id("b"))), (Texts{"c::l"}));
}

TEST(UnitGraphTest, DependencySinksAreNonLessonUnitsWithoutDependencies) {
  UnitGraph g;
  ASSERT_TRUE(g.add_course(id("base")));
  ASSERT_TRUE(g.add_course(id("top")));
  ASSERT_TRUE(g.add_lesson(id("top::l"), id("top")));

  ASSERT_TRUE(g.add_dependencies(id("base"), UnitType::Course, {}));
  // top is missing because no dependencies have been set for it yet, not even an empty list.
  EXPECT_EQ(texts(*g.get_dependency_sinks()), (Texts{"base"}));

  // A lesson is never a sink, neither as the unit nor as a dependency.
  ASSERT_TRUE(g.add_dependencies(id("top::l"), UnitType::Lesson, {}));
  EXPECT_EQ(texts(*g.get_dependency_sinks()), (Texts{"base"}));

  // A dependency without dependencies becomes a sink; a unit with dependencies stops being one.
  ASSERT_TRUE(g.add_dependencies(id("top"), UnitType::Course, {id("base"), id("other")}));
  // other has never been added and has no known type, yet it counts as a sink because it is not
  // known to be a lesson.
  EXPECT_EQ(texts(*g.get_dependency_sinks()), (Texts{"base", "other"}));
  ASSERT_TRUE(g.add_course(id("other2")));
  ASSERT_TRUE(g.add_dependencies(id("base"), UnitType::Course, {id("other2")}));
  EXPECT_EQ(texts(*g.get_dependency_sinks()), (Texts{"other", "other2"}));
}

TEST(UnitGraphTest, HandedOutSetsNeverChange) {
  UnitGraph g;
  ASSERT_TRUE(g.add_course(id("c")));
  ASSERT_TRUE(g.add_lesson(id("c::l1"), id("c")));
  // These handles share ownership of the sets as they stand now. Later changes to the graph must
  // go to a fresh copy, or a caller still reading an old handle would see its set change.
  SharedUnitSet before = *g.get_course_lessons(id("c"));
  SharedUnitSet sinks_before = g.get_dependency_sinks();

  ASSERT_TRUE(g.add_lesson(id("c::l2"), id("c")));
  ASSERT_TRUE(g.add_dependencies(id("c"), UnitType::Course, {}));

  EXPECT_EQ(texts(*before), (Texts{"c::l1"}));
  EXPECT_TRUE(sinks_before->empty());
  EXPECT_EQ(texts(g.get_course_lessons(id("c"))), (Texts{"c::l1", "c::l2"}));
  EXPECT_EQ(texts(*g.get_dependency_sinks()), (Texts{"c"}));

  // A copy of the graph shares its sets until one side changes.
  UnitGraph copy = g;
  EXPECT_EQ(copy.get_course_lessons(id("c"))->get(), g.get_course_lessons(id("c"))->get());
  ASSERT_TRUE(copy.add_lesson(id("c::l3"), id("c")));
  EXPECT_EQ(texts(g.get_course_lessons(id("c"))), (Texts{"c::l1", "c::l2"}));
}

TEST(UnitGraphTest, EncompassedWeightsAndDependencies) {
  UnitGraph g;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each list puts a valid pair before the bad one, and the graph must still be empty afterwards,
  // so the weights are checked before anything is stored. NaN needs its own case because every
  // ordered comparison with it is false: a test for below 0 or above 1 would let it pass.
  for (float bad : {1.5f, -0.25f, nan}) {
    auto r = g.add_encompassed(id("u"), {id("a")}, {{id("b"), 0.5f}, {id("c"), bad}});
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().variant(), UnitGraphError::Variant::AddEncompassed);
    EXPECT_EQ(message(r),
              "encompassed units of unit u must have weights within the range [0.0, 1.0]");
  }
  EXPECT_TRUE(g.encompassed_is_empty());

  // Dependencies join with weight 1.0 unless they are already listed; pairs accumulate.
  ASSERT_TRUE(g.add_encompassed(id("u"), {id("a"), id("b")}, {{id("b"), 0.0f}, {id("c"), 1.0f}}));
  ASSERT_TRUE(g.add_encompassed(id("u"), {}, {{id("b"), 0.25f}}));
  // The first call stores its pairs, then a with 1.0; b is skipped as a dependency because it is
  // already listed, even with weight 0. The second call appends b with 0.25 and does not merge it
  // with the first b, so both stay, in order.
  EXPECT_EQ(g.get_encompassed(id("u")),
            (WeightedList{{id("b"), 0.0f}, {id("c"), 1.0f}, {id("a"), 1.0f}, {id("b"), 0.25f}}));
  EXPECT_EQ(g.get_encompassing(id("b")), (WeightedList{{id("u"), 0.0f}, {id("u"), 0.25f}}));
  EXPECT_EQ(g.get_encompassing(id("a")), (WeightedList{{id("u"), 1.0f}}));
  EXPECT_FALSE(g.get_encompassed(id("a")).has_value());
  EXPECT_FALSE(g.encompassed_is_empty());

  g.clear_encompassed();
  EXPECT_TRUE(g.encompassed_is_empty());
}

TEST(UnitGraphTest, EncompassedFallsBackToDependenciesOnlyWhenEmpty) {
  UnitGraph g;
  ASSERT_TRUE(g.add_course(id("u")));
  ASSERT_TRUE(g.add_dependencies(id("u"), UnitType::Course, {id("a"), id("b")}));

  auto list = g.get_encompassed(id("u"));
  ASSERT_TRUE(list.has_value());
  std::sort(list->begin(), list->end());
  EXPECT_EQ(*list, (WeightedList{{id("a"), 1.0f}, {id("b"), 1.0f}}));
  EXPECT_EQ(g.get_encompassing(id("a")), (WeightedList{{id("u"), 1.0f}}));
  EXPECT_FALSE(g.get_encompassed(id("a")).has_value());

  // Once the relation has any entry, a unit without one has none.
  ASSERT_TRUE(g.add_encompassed(id("other"), {}, {{id("z"), 0.5f}}));
  // u still has its dependencies, but one entry for an unrelated unit turns the fallback off for
  // the whole graph, in both directions.
  EXPECT_FALSE(g.get_encompassed(id("u")).has_value());
  EXPECT_FALSE(g.get_encompassing(id("a")).has_value());
}

TEST(UnitGraphTest, SupersededIsRecordedBothWays) {
  UnitGraph g;
  g.add_superseded(id("new"), {});
  // An empty list creates no entry, so the lookup gives no value.
  EXPECT_FALSE(g.get_superseded(id("new")).has_value());
  g.add_superseded(id("new"), {id("old1"), id("old2")});
  g.add_superseded(id("newer"), {id("old1")});
  EXPECT_EQ(texts(g.get_superseded(id("new"))), (Texts{"old1", "old2"}));
  EXPECT_EQ(texts(g.get_superseding(id("old1"))), (Texts{"new", "newer"}));
}

TEST(UnitGraphTest, StartingLessonsAndCourseLeavingTheSinks) {
  UnitGraph g;
  ASSERT_TRUE(g.add_course(id("a")));
  ASSERT_TRUE(g.add_lesson(id("a::1"), id("a")));
  ASSERT_TRUE(g.add_course(id("b")));
  ASSERT_TRUE(g.add_lesson(id("b::1"), id("b")));
  ASSERT_TRUE(g.add_lesson(id("b::2"), id("b")));
  ASSERT_TRUE(g.add_lesson(id("b::3"), id("b")));
  ASSERT_TRUE(g.add_course(id("c")));
  ASSERT_TRUE(g.add_lesson(id("c::1"), id("c")));

  ASSERT_TRUE(g.add_dependencies(id("a"), UnitType::Course, {}));
  ASSERT_TRUE(g.add_dependencies(id("b"), UnitType::Course, {}));
  ASSERT_TRUE(g.add_dependencies(id("c"), UnitType::Course, {}));
  // b::2 depends only on another course's lesson: it starts b; b::3 depends inside b.
  ASSERT_TRUE(g.add_dependencies(id("b::2"), UnitType::Lesson, {id("a::1")}));
  ASSERT_TRUE(g.add_dependencies(id("b::3"), UnitType::Lesson, {id("b::1")}));
  // c's only starting lesson depends on an unknown unit: c stays a sink.
  ASSERT_TRUE(g.add_dependencies(id("c::1"), UnitType::Lesson, {id("nowhere")}));
  EXPECT_EQ(texts(*g.get_dependency_sinks()), (Texts{"a", "b", "c", "nowhere"}));

  // Runs after all lessons and dependencies are in, since the result is worked out from them. b::1
  // has no dependencies and b::2 none inside b, so both start b, while b::3 waits for b::1. Course
  // a stays a sink afterwards, as its only starting lesson depends on nothing.
  g.update_starting_lessons();
  EXPECT_EQ(texts(g.get_starting_lessons(id("a"))), (Texts{"a::1"}));
  EXPECT_EQ(texts(g.get_starting_lessons(id("b"))), (Texts{"b::1", "b::2"}));
  EXPECT_EQ(texts(g.get_starting_lessons(id("c"))), (Texts{"c::1"}));
  EXPECT_FALSE(g.get_starting_lessons(id("a::1")).has_value());
  // b starts from a lesson whose dependencies are all known units: no longer a sink.
  EXPECT_EQ(texts(*g.get_dependency_sinks()), (Texts{"a", "c", "nowhere"}));
}

// A graph filled directly, as the decoder does.
struct Relations {
  UnitGraphRelations r;
  Relations() { r.dependency_sinks = std::make_shared<UnitIdSet>(); }
  // Writes the link both ways, so the graph passes the reverse link check, and returns itself for
  // chaining. Call it once per unit: a second call replaces the unit's dependencies but leaves the
  // old entries in dependents.
  Relations& dep(const char* unit, std::initializer_list<const char*> deps) {
    r.dependencies[id(unit)] = set_of(deps);
    for (const char* d : deps) {
      auto& s = r.dependents[id(d)];
      if (!s) s = std::make_shared<UnitIdSet>();
      s->insert(id(unit));
    }
    return *this;
  }
};

TEST(UnitGraphTest, CheckCyclesReportsThePathOfACycle) {
  // c is reached twice, directly from a and through b, which is no cycle.
  UnitGraph acyclic(Relations().dep("a", {"b", "c"}).dep("b", {"c"}).r);
  EXPECT_TRUE(acyclic.check_cycles());

  UnitGraph mutual(Relations().dep("a", {"b"}).dep("b", {"a"}).r);
  auto r = mutual.check_cycles();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().variant(), UnitGraphError::Variant::CheckCycles);
  EXPECT_TRUE(message(r) == "cycle in dependency graph detected: a -> b -> a" ||
              message(r) == "cycle in dependency graph detected: b -> a -> b")
      << message(r);

  UnitGraph loop(Relations().dep("x", {"y"}).dep("y", {"z"}).dep("z", {"x"}).r);
  std::string m = message(loop.check_cycles());
  EXPECT_TRUE(m == "cycle in dependency graph detected: x -> y -> z -> x" ||
              m == "cycle in dependency graph detected: y -> z -> x -> y" ||
              m == "cycle in dependency graph detected: z -> x -> y -> z")
      << m;
}

TEST(UnitGraphTest, CheckCyclesReportsMissingReverseLinksFirst) {
  // a <-> b is a cycle, but the dependents of a do not list b.
  Relations broken = Relations().dep("a", {"b"});
  // dep() wrote a into the dependents of b; this line adds only the forward link from b to a. The
  // loop is then complete, yet the missing link is what gets reported, because the reverse links
  // are checked before the search for cycles.
  broken.r.dependencies[id("b")] = set_of({"a"});
  EXPECT_EQ(message(UnitGraph(broken.r).check_cycles()),
            "unit b lists unit a as a dependency but the dependent relationship does not exist");

  UnitGraphRelations superseded;
  superseded.superseded[id("n")] = set_of({"o"});
  EXPECT_EQ(message(UnitGraph(superseded).check_cycles()),
            "unit n lists unit o as a superseded unit but the superseding relationship does not "
            "exist");

  UnitGraphRelations encompassed;
  encompassed.encompassed[id("u")] = {{id("v"), 0.5f}};
  // v does have an encompassing entry, but it names w instead of u. An entry must hold the very
  // unit to count.
  encompassed.encompassing[id("v")] = {{id("w"), 0.5f}};
  EXPECT_EQ(message(UnitGraph(encompassed).check_cycles()),
            "unit u lists unit v as an encompassed unit but the encompassing relationship does "
            "not exist");
}

TEST(UnitGraphTest, CheckCyclesCoversSupersededAndEncompassed) {
  // Both links are accepted when they are added, so the loop only comes to light in check_cycles.
  UnitGraph superseding;
  superseding.add_superseded(id("p"), {id("q")});
  superseding.add_superseded(id("q"), {id("p")});
  std::string m = message(superseding.check_cycles());
  EXPECT_TRUE(m == "cycle in superseded graph detected: p -> q -> p" ||
              m == "cycle in superseded graph detected: q -> p -> q")
      << m;

  UnitGraph encompassing;
  // add_encompassed accepts a unit that lists itself, where add_dependencies would refuse it. With
  // a single unit there is one possible start, so the message can be compared exactly.
  ASSERT_TRUE(encompassing.add_encompassed(id("s"), {}, {{id("s"), 0.5f}}));
  EXPECT_EQ(message(encompassing.check_cycles()), "cycle in encompassed graph detected: s -> s");
}

// x and y are linked but neither was added as a course, so nothing is drawn between the opening
// and closing lines.
TEST(UnitGraphTest, DotGraphOfAGraphWithoutCourses) {
  UnitGraph g;
  g.add_superseded(id("x"), {id("y")});
  EXPECT_EQ(g.generate_dot_graph(false), "digraph dependent_graph {\n}\n");
  EXPECT_EQ(g.generate_dot_graph(true), "digraph dependent_graph {\n}\n");
}

TEST(UnitGraphTest, DotGraphListsCoursesLessonsAndSortedEdges) {
  UnitGraph g;
  ASSERT_TRUE(g.add_course(id("b")));
  ASSERT_TRUE(g.add_lesson(id("b::2"), id("b")));
  ASSERT_TRUE(g.add_lesson(id("b::1"), id("b")));
  ASSERT_TRUE(g.add_course(id("a")));
  ASSERT_TRUE(g.add_lesson(id("a::1"), id("a")));
  ASSERT_TRUE(g.add_dependencies(id("b"), UnitType::Course, {id("a")}));
  ASSERT_TRUE(g.add_dependencies(id("b::2"), UnitType::Lesson, {id("b::1"), id("a::1")}));
  ASSERT_TRUE(g.add_dependencies(id("a::1"), UnitType::Lesson, {id("a")}));
  g.update_starting_lessons();

  // Edges run from a dependency to its dependent, and units are sorted by text, not by the order
  // added. The line from a to a::1 appears twice, once because a::1 starts course a and once
  // because it depends on a. b has no edge to b::2, which depends on b::1 inside the course.
  EXPECT_EQ(g.generate_dot_graph(false),
            "digraph dependent_graph {\n"
            "    \"a\" [color=red, style=filled]\n"
            "    \"a\" -> \"a::1\"\n"
            "    \"a\" -> \"a::1\"\n"
            "    \"a\" -> \"b\"\n"
            "    \"a::1\" [color=blue, style=filled]\n"
            "    \"a::1\" -> \"b::2\"\n"
            "    \"b\" [color=red, style=filled]\n"
            "    \"b\" -> \"b::1\"\n"
            "    \"b::1\" [color=blue, style=filled]\n"
            "    \"b::1\" -> \"b::2\"\n"
            "    \"b::2\" [color=blue, style=filled]\n"
            "}\n");
  // With courses only, the lesson nodes go and so do the edges into them, leaving a to b.
  EXPECT_EQ(g.generate_dot_graph(true),
            "digraph dependent_graph {\n"
            "    \"a\" [color=red, style=filled]\n"
            "    \"a\" -> \"b\"\n"
            "    \"b\" [color=red, style=filled]\n"
            "}\n");
}

TEST(UnitGraphTest, DecodedRelationsGetEmptySetsForNullHandles) {
  UnitGraphRelations r;
  r.course_lessons[id("c")] = nullptr;
  UnitGraph g(std::move(r));
  ASSERT_TRUE(g.get_course_lessons(id("c")).has_value());
  EXPECT_TRUE((*g.get_course_lessons(id("c")))->empty());
  // dependency_sinks was never set in r, so its handle was null too; the graph still hands out a
  // set that can be dereferenced.
  EXPECT_NE(g.get_dependency_sinks(), nullptr);
}

}  // namespace
}  // namespace sorvik
