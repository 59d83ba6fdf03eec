/*
 * Tests the course library on a sample whose graph and manifests disagree on purpose, which shows
 * the source each lookup uses. Manifest getters and the prefix search go by the manifests, while
 * lesson lists, exercise lists and parent lookups go by the graph. On top of these sit free
 * helpers: the require functions turn a missing item into an error that names its id, the fallback
 * functions turn a missing or failed answer into a neutral one, and resolve_batch_manifests turns
 * ids into manifest copies. Each test builds the sample anew and reads it through a shared lock.
 */
#include "sorvik/course_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using Texts = std::vector<std::string>;

// Keeps the given order, so a comparison also checks the order in which the library returned the
// ids.
Texts texts(const std::vector<UnitId>& ids) {
  Texts out;
  for (UnitId id : ids) out.push_back(id.str());
  return out;
}

// A set promises no useful order, so its ids are sorted before they are turned into text.
Texts texts(const UnitIdSet& set) {
  std::vector<UnitId> ids(set.begin(), set.end());
  std::sort(ids.begin(), ids.end());
  return texts(ids);
}

// The name is derived from the id, so a test can tell from the name which manifest it was given.
ExerciseManifest exercise(const char* id, const char* lesson, const char* course) {
  ExerciseManifest m;
  m.id = UnitId(id);
  m.lesson_id = UnitId(lesson);
  m.course_id = UnitId(course);
  m.name = std::string("name of ") + id;
  m.asset = FlashcardAsset{"front", "back"};
  return m;
}

// Course "m" with lessons "m::b" (exercises "m::b::2", "m::b::1") and "m::a" (exercise "m::a::1"),
// lesson "m::empty" without exercises, course "k" without lessons in the graph, an exercise the
// graph knows without a manifest ("m::a::ghost") and a manifest the graph does not know
// ("stray::e").
SerializedCourseLibrary sample() {
  SerializedCourseLibrary s;
  UnitGraph& g = s.graph;
  // These checks are EXPECT and not ASSERT because an ASSERT returns without a value, which a
  // function that returns the library cannot do.
  EXPECT_TRUE(g.add_course(UnitId("m")));
  for (const char* l : {"m::b", "m::a", "m::empty"})
    EXPECT_TRUE(g.add_lesson(UnitId(l), UnitId("m")));
  // The exercises go in as 2 before 1, and the lessons as b before a, so a sorted result cannot
  // come from insertion order.
  EXPECT_TRUE(g.add_exercise(UnitId("m::b::2"), UnitId("m::b")));
  EXPECT_TRUE(g.add_exercise(UnitId("m::b::1"), UnitId("m::b")));
  EXPECT_TRUE(g.add_exercise(UnitId("m::a::1"), UnitId("m::a")));
  EXPECT_TRUE(g.add_exercise(UnitId("m::a::ghost"), UnitId("m::a")));
  EXPECT_TRUE(g.add_course(UnitId("k")));

  for (const char* c : {"m", "k"}) {
    CourseManifest cm;
    cm.id = UnitId(c);
    cm.name = c;
    s.course_manifests.emplace(UnitId(c), cm);
  }
  for (const char* l : {"m::b", "m::a", "m::empty"}) {
    LessonManifest lm;
    lm.id = UnitId(l);
    lm.course_id = UnitId("m");
    s.lesson_manifests.emplace(UnitId(l), lm);
  }
  // These manifests carry empty lesson and course ids, so a correct parent or list can only come
  // from the graph.
  for (const char* e : {"m::b::2", "m::b::1", "m::a::1"}) {
    s.exercise_manifests.emplace(UnitId(e), exercise(e, "", ""));
  }
  // Found under its stored key, whatever its own id says.
  s.exercise_manifests.emplace(UnitId("stray::e"), exercise("other::id", "x", "y"));
  return s;
}

class CourseLibraryTest : public ::testing::Test {
 protected:
  Shared<CourseLibrary> library{sample(), UserPreferences{}};
};

TEST_F(CourseLibraryTest, ManifestLookupsShareOneBlockPerManifest) {
  auto lib = library.read();
  auto first = lib->get_exercise_manifest(UnitId("m::b::1"));
  ASSERT_NE(first, nullptr);
  // Compares the pointers and not the contents: two lookups of the same id must return the same
  // block.
  EXPECT_EQ(first, lib->get_exercise_manifest(UnitId("m::b::1")));
  EXPECT_EQ(first->name, "name of m::b::1");
  // The lookup goes by the key under which the manifest is stored, so the result can carry a
  // different id.
  EXPECT_EQ(lib->get_exercise_manifest(UnitId("stray::e"))->id, UnitId("other::id"));

  // Each lookup searches its own map only.
  EXPECT_NE(lib->get_course_manifest(UnitId("m")), nullptr);
  EXPECT_EQ(lib->get_course_manifest(UnitId("m::a")), nullptr);
  EXPECT_NE(lib->get_lesson_manifest(UnitId("m::a")), nullptr);
  EXPECT_EQ(lib->get_lesson_manifest(UnitId("m")), nullptr);
  EXPECT_EQ(lib->get_exercise_manifest(UnitId("m::a::ghost")), nullptr);

  EXPECT_EQ(texts(lib->get_course_ids()), (Texts{"k", "m"}));
  EXPECT_TRUE(CourseLibrary(SerializedCourseLibrary{}, UserPreferences{}).get_course_ids().empty());
}

TEST_F(CourseLibraryTest, LessonAndExerciseIdsComeFromTheGraphSorted) {
  auto lib = library.read();
  EXPECT_EQ(lib->get_lesson_ids(UnitId("m")),
            (std::vector<UnitId>{UnitId("m::a"), UnitId("m::b"), UnitId("m::empty")}));
  EXPECT_EQ(lib->get_exercise_ids(UnitId("m::b")),
            (std::vector<UnitId>{UnitId("m::b::1"), UnitId("m::b::2")}));
  // No set in the graph is none, not an empty list.
  for (const char* id : {"k", "m::a::1", "nothing"}) {
    EXPECT_FALSE(lib->get_lesson_ids(UnitId(id)).has_value()) << id;
  }
  // The same holds for exercises: a course, a lesson without exercises and an unknown id all give
  // no value.
  for (const char* id : {"m", "m::empty", "nothing"}) {
    EXPECT_FALSE(lib->get_exercise_ids(UnitId(id)).has_value()) << id;
  }
}

TEST_F(CourseLibraryTest, AllExerciseIdsUnderAUnit) {
  struct Case {
    std::optional<UnitId> unit;
    Texts expected;
  };
  // Without a unit the ids come from the manifests, so stray::e is listed and m::a::ghost is not.
  // With a unit they come from the graph, and it is the other way round. An exercise known to the
  // graph yields itself, while units that are empty or unknown yield an empty list instead of an
  // error.
  std::vector<Case> cases{
      {std::nullopt, {"m::a::1", "m::b::1", "m::b::2", "stray::e"}},
      {UnitId("m"), {"m::a::1", "m::a::ghost", "m::b::1", "m::b::2"}},
      {UnitId("m::b"), {"m::b::1", "m::b::2"}},
      {UnitId("m::empty"), {}},
      {UnitId("k"), {}},
      {UnitId("m::a::ghost"), {"m::a::ghost"}},
      {UnitId("stray::e"), {}},
      {UnitId("nothing"), {}},
  };
  auto lib = library.read();
  for (const auto& c : cases) {
    EXPECT_EQ(texts(lib->get_all_exercise_ids(c.unit)), c.expected)
        << (c.unit ? c.unit->str() : "<none>");
  }
}

TEST_F(CourseLibraryTest, UnitsWithPrefixMatchBytesInTheChosenMaps) {
  struct Case {
    const char* prefix;
    std::optional<UnitType> type;
    Texts expected;
  };
  // An empty prefix matches each id that has a manifest, which leaves out m::a::ghost. A prefix
  // also matches the unit that equals it, so m::b finds the lesson and its two exercises. Matching
  // respects case, so M finds nothing, and a prefix longer than an id, as k::longer is for k, does
  // not match it.
  std::vector<Case> cases{
      {"",
       std::nullopt,
       {"k", "m", "m::a", "m::a::1", "m::b", "m::b::1", "m::b::2", "m::empty", "stray::e"}},
      {"", UnitType::Course, {"k", "m"}},
      {"m::", UnitType::Lesson, {"m::a", "m::b", "m::empty"}},
      {"m::b", std::nullopt, {"m::b", "m::b::1", "m::b::2"}},
      {"m::b", UnitType::Exercise, {"m::b::1", "m::b::2"}},
      {"M", std::nullopt, {}},
      {"k::longer", std::nullopt, {}},
  };
  auto lib = library.read();
  for (const auto& c : cases) {
    EXPECT_EQ(texts(lib->units_with_prefix(c.prefix, c.type)), c.expected) << c.prefix;
  }
}

TEST_F(CourseLibraryTest, LookupsNameTheMissingId) {
  // The read hold on the library ends with this statement. The graph has a lock of its own, which
  // the helpers below work with.
  const Shared<UnitGraph>& graph = *library.read()->graph();
  struct Case {
    Result<bool> found;
    const char* message;
  };
  // The helpers return different value types. This keeps only success or the error, so that all of
  // them fit in one table.
  auto found = [](const auto& r) -> Result<bool> {
    if (r) return true;
    return fail(r.error());
  };
  std::vector<Case> cases{
      {found(require_course_manifest(library, UnitId("m::a"))),
       "missing manifest for course with ID m::a"},
      {found(require_lesson_manifest(library, UnitId("m"))),
       "missing manifest for lesson with ID m"},
      {found(require_exercise_manifest(library, UnitId("m::a::ghost"))),
       "missing manifest for exercise with ID m::a::ghost"},
      {found(require_lesson_course(graph, UnitId("m::a::1"))),
       "missing course ID for lesson with ID m::a::1"},
      {found(require_exercise_lesson(graph, UnitId("stray::e"))),
       "missing lesson ID for exercise with ID stray::e"},
      {found(require_unit_type(graph, UnitId("stray::e"))),
       "missing unit type for unit with ID stray::e"},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.found) << c.message;
    EXPECT_EQ(c.found.error().display(), c.message);
    // These errors carry a message but no typed kind, so a caller has only the text to go by.
    EXPECT_EQ(c.found.error().kind(), nullptr);
  }
  // The same helpers on ids that do exist return the parent, the type or the manifest.
  EXPECT_EQ(require_lesson_course(graph, UnitId("m::b")), UnitId("m"));
  EXPECT_EQ(require_exercise_lesson(graph, UnitId("m::b::1")), UnitId("m::b"));
  EXPECT_EQ(require_unit_type(graph, UnitId("m::b::1")), UnitType::Exercise);
  EXPECT_EQ((*require_course_manifest(library, UnitId("k")))->name, "k");
}

TEST_F(CourseLibraryTest, FallbacksGiveNeutralAnswers) {
  const Shared<UnitGraph>& graph = *library.read()->graph();
  // An exercise the graph does not know belongs to the empty lesson and the empty course.
  UnitId lesson = id_or_empty(require_exercise_lesson(graph, UnitId("stray::e")));
  EXPECT_EQ(lesson, UnitId());
  EXPECT_EQ(id_or_empty(require_lesson_course(graph, lesson)), UnitId());
  EXPECT_EQ(id_or_empty(require_exercise_lesson(graph, UnitId("m::a::1"))), UnitId("m::a"));

  SharedUnitSet lessons = *graph.read()->get_course_lessons(UnitId("m"));
  // An existing set is passed through as it is. The check compares the shared handles, so a copy
  // with equal contents would fail it.
  EXPECT_EQ(set_or_empty(lessons), lessons);
  // Course k has no lesson set in the graph. The helper supplies an empty set and not a null
  // pointer, so callers can loop over the result without a check.
  SharedUnitSet none = set_or_empty(graph.read()->get_course_lessons(UnitId("k")));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());

  EXPECT_TRUE(blacklisted_or_false(true));
  EXPECT_FALSE(blacklisted_or_false(false));
  // A failed lookup counts as not blacklisted, so a database error does not hide a unit.
  EXPECT_FALSE(blacklisted_or_false(
      std::unexpected(BlacklistError::get_entries(Error("database is locked")))));

  testing::TempFolder folder;
  auto store = BlacklistStore::open(folder / "blacklist.db");
  ASSERT_TRUE(store) << store.error();
  Shared<BlacklistStore> blacklist(std::move(*store));
  ASSERT_TRUE(blacklist.write()->add_to_blacklist(UnitId("m::a")));
  // This overload takes the shared store and the id and does the lookup itself, with the same
  // fallback.
  EXPECT_TRUE(blacklisted_or_false(blacklist, UnitId("m::a")));
  EXPECT_FALSE(blacklisted_or_false(blacklist, UnitId("m::b")));
}

// The result follows the order of the ids, one manifest for each, and the call either resolves all
// of them or fails as a whole.
TEST_F(CourseLibraryTest, BatchManifestsAreCopiesInOrderOrTheFirstMissing) {
  std::vector<UnitId> ids{UnitId("m::b::2"), UnitId("stray::e"), UnitId("m::a::1")};
  auto batch = resolve_batch_manifests(library, ids);
  ASSERT_TRUE(batch) << batch.error();
  ASSERT_EQ(batch->size(), 3u);
  EXPECT_EQ((*batch)[0].id, UnitId("m::b::2"));
  EXPECT_EQ((*batch)[1].id, UnitId("other::id"));
  EXPECT_EQ((*batch)[2].id, UnitId("m::a::1"));
  // The addresses differ, so the batch holds its own copies and not the library's blocks.
  EXPECT_NE(&(*batch)[0], library.read()->get_exercise_manifest(UnitId("m::b::2")).get());

  // Besides plain ids, the helper accepts records with an exercise_id member, which this minimal
  // type provides.
  struct Picked {
    UnitId exercise_id;
  };
  // The last two ids both lack a manifest. The error names m::a::ghost, the first one in order,
  // and the two manifests already found are not returned.
  std::vector<Picked> candidates{
      {UnitId("m::b::1")}, {UnitId("m::a::1")}, {UnitId("m::a::ghost")}, {UnitId("nowhere")}};
  auto failed = resolve_batch_manifests(library, candidates);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().display(), "missing manifest for exercise with ID m::a::ghost");
}

}  // namespace
}  // namespace sorvik
