/*
 * Runs filtered exercise batches and candidate searches on small libraries and compares the
 * exercise ids that come back. Most tests open an engine in a temporary folder of their own, wrap
 * a filter with unit_filter or build a study session, and pass it to batch_ids, which sorts the
 * ids so that batch order does not matter. Tests that look at repeated candidates, depths or
 * parent ids call the scheduler's get_candidates directly. Files under .sorvik have to be written
 * before the engine is opened.
 */
#include <algorithm>
#include <set>

#include "engine_fixture.h"

namespace sorvik {
namespace {

using testing::grade;
using testing::LibraryBuilder;
using testing::TempFolder;

// Two courses: a with lessons a::x (2 exercises) -> a::y (1); b with lesson b::z (2), which
// depends on course a.
SerializedCourseLibrary library() {
  // Exercises are numbered from 0 under their lesson, so 2 for a::x gives a::x::e0 and a::x::e1,
  // the ids the tests expect.
  return LibraryBuilder()
      .course("a")
      .course("b", {"a"})
      .lesson("a::x", "a")
      .lesson("a::y", "a", {"a::x"})
      .lesson("b::z", "b")
      .exercises("a::x", 2)
      .exercises("a::y", 1)
      .exercises("b::z", 2)
      .build();
}

ExerciseFilter unit_filter(UnitFilter filter) {
  return ExerciseFilter{ExerciseFilter::UnitFilter{std::move(filter)}};
}

// Takes its argument by value, so it sorts its own copy and callers can pass a temporary.
std::vector<std::string> sorted(std::vector<std::string> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Hands a failed batch back as a general Error instead of asserting, so callers can test for
// success or compare the message text.
Result<std::vector<std::string>> batch_ids(const PracticeEngine& engine, const ExerciseFilter& f) {
  auto batch = engine.get_exercise_batch(f);
  if (!batch) return fail(Error::from_kind(std::move(batch.error())));
  return sorted(testing::ids_of(*batch));
}

// No grades are recorded, so each lesson starts unscored. All cases share one engine, and none of
// them changes its state.
TEST(BatchFilterTest, UnitFilterForms) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), library());
  struct Case {
    const char* name;
    UnitFilter filter;
    std::vector<std::string> ids;
  };
  // A course filter still walks from lesson to lesson: a::x is unscored, so a::y behind it is not
  // reached. A lesson filter names its lessons directly and offers a::y regardless. Dependencies
  // start at the depth-th step back from the unit: depth 1 from a::y gives a::x, while depth 0
  // gives a::y itself.
  const std::vector<Case> cases = {
      // Restricted to b: its lesson is offered although b's prerequisite a is unpractised.
      {"course", {UnitFilter::CourseFilter{{UnitId("b")}}}, {"b::z::e0", "b::z::e1"}},
      {"course a stops below x",
       {UnitFilter::CourseFilter{{UnitId("a")}}},
       {"a::x::e0", "a::x::e1"}},
      {"lessons",
       {UnitFilter::LessonFilter{{UnitId("a::y"), UnitId("b::z")}}},
       {"a::y::e0", "b::z::e0", "b::z::e1"}},
      {"dependents of b", {UnitFilter::Dependents{{UnitId("b::z")}}}, {"b::z::e0", "b::z::e1"}},
      {"dependencies of y",
       {UnitFilter::Dependencies{{UnitId("a::y")}, 1}},
       {"a::x::e0", "a::x::e1"}},
      {"dependencies, depth 0", {UnitFilter::Dependencies{{UnitId("a::y")}, 0}}, {"a::y::e0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ids = batch_ids(engine, unit_filter(c.filter));
    ASSERT_TRUE(ids.has_value()) << ids.error().display();
    EXPECT_EQ(*ids, c.ids);
  }
}

TEST(BatchFilterTest, LessonFilterRepeatsAndSkipsMasteredLessons) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), library());
  // get_candidates takes a pointer, and the cast to a const reference allows the address of the
  // temporary filter to be taken. The temporary lives until the end of the full expression, so it
  // outlasts the call.
  auto twice = engine.scheduler().get_candidates(&static_cast<const ExerciseFilter&>(
      unit_filter({UnitFilter::LessonFilter{{UnitId("a::x"), UnitId("a::x")}}})));
  ASSERT_TRUE(twice.has_value());
  // The lesson is listed twice and has 2 exercises, so 2 x 2 = 4 candidates: the scheduler does
  // not remove duplicates here.
  EXPECT_EQ(twice->size(), 4u);
  ASSERT_TRUE(engine.add_to_blacklist(UnitId("a::x")).has_value());
  // With its only lesson blacklisted, the filter yields an empty batch, which counts as success
  // and not as an error.
  auto none = batch_ids(engine, unit_filter({UnitFilter::LessonFilter{{UnitId("a::x")}}}));
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

// The two courses do not depend on each other, so without the filter both would be starting
// points. The filter includes only the course whose topic is strings, which leaves a::l::e0 out.
TEST(BatchFilterTest, MetadataFilterNarrowsTheWalk) {
  TempFolder root;
  auto engine =
      testing::open_engine(root.path(), LibraryBuilder()
                                            .course("a", {}, Metadata{{"topic", {"graphs"}}})
                                            .course("b", {}, Metadata{{"topic", {"strings"}}})
                                            .lesson("a::l", "a")
                                            .lesson("b::l", "b")
                                            .exercises("a::l", 1)
                                            .exercises("b::l", 1)
                                            .build());
  auto ids = batch_ids(
      engine, unit_filter({UnitFilter::MetadataFilter{
                  {KeyValueFilter::CourseFilter{"topic", "strings", FilterType::Include}}}}));
  ASSERT_TRUE(ids.has_value()) << ids.error().display();
  EXPECT_EQ(*ids, std::vector<std::string>{"b::l::e0"});
}

// The list mixes an exercise and a lesson. The exercise is offered although it is blacklisted, and
// the lesson b::z stands for both of its exercises, which gives three candidates.
TEST(BatchFilterTest, ReviewListOffersItsEntriesEvenWhenMastered) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), library());
  auto review = engine.scheduler().data().review_list;
  ASSERT_TRUE(review->write()->add_to_review_list(UnitId("a::y::e0")).has_value());
  ASSERT_TRUE(review->write()->add_to_review_list(UnitId("b::z")).has_value());
  ASSERT_TRUE(engine.add_to_blacklist(UnitId("a::y::e0")).has_value());
  const ExerciseFilter filter = unit_filter({UnitFilter::ReviewListFilter{}});
  auto found = engine.scheduler().get_candidates(&filter);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(sorted(testing::ids_of(*found)),
            (std::vector<std::string>{"a::y::e0", "b::z::e0", "b::z::e1"}));
  // An exercise listed by itself is not reached by a walk, so its depth is 0. Its lesson and
  // course are still filled in.
  for (const Candidate& c : *found) {
    if (c.exercise_id == UnitId("a::y::e0")) {
      EXPECT_EQ(c.depth, 0.0f);
      EXPECT_EQ(c.lesson_id, UnitId("a::y"));
      EXPECT_EQ(c.course_id, UnitId("a"));
    }
  }
  // The list accepts an id that no course contains. The error appears only when a batch is built,
  // and this one entry fails the whole batch although the others are valid.
  ASSERT_TRUE(review->write()->add_to_review_list(UnitId("ghost")).has_value());
  auto failed = engine.get_exercise_batch(filter);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(Error::from_kind(failed.error()).display(),
            "cannot retrieve exercise batch: missing unit type for unit with ID ghost");
}

TEST(BatchFilterTest, StudySessionsPickTheActivePart) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), library());
  // The system clock's own tick differs between platforms, hence the cast to nanoseconds. Starting
  // now means almost no time has passed when the batches are requested.
  const UtcTime started =
      std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
  auto session_filter = [&](std::vector<SessionPart> parts) {
    return ExerciseFilter{
        ExerciseFilter::StudySession{StudySession{"s", "", std::move(parts)}, started}};
  };
  // An empty session searches as without a filter.
  auto empty = batch_ids(engine, session_filter({}));
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, (std::vector<std::string>{"a::x::e0", "a::x::e1"}));
  // The first part is active at the start.
  auto first =
      batch_ids(engine, session_filter({SessionPart{SessionPart::UnitFilter{
                                            {UnitFilter::LessonFilter{{UnitId("b::z")}}}, 10}},
                                        SessionPart{SessionPart::NoFilter{10}}}));
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, (std::vector<std::string>{"b::z::e0", "b::z::e1"}));
  // A saved filter is looked up when the batch is requested, so an unknown id is an error of the
  // batch.
  auto missing =
      batch_ids(engine, session_filter({SessionPart{SessionPart::SavedFilter{"nope", 10}}}));
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().display(),
            "cannot retrieve exercise batch: no saved filter with ID nope exists");
}

TEST(BatchFilterTest, SavedFiltersComeFromTheFiltersFolder) {
  TempFolder root;
  std::filesystem::create_directories(root.path() / ".sorvik" / "filters");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // engine opens. The session below finds the filter by its id field, only-z, and not by the file
  // name z.json.
  std::ofstream(root.path() / ".sorvik" / "filters" / "z.json")
      << R"({"id": "only-z", "description": "z", "filter": {"LessonFilter": {"lesson_ids": ["b::z"]}}})";
  auto engine = testing::open_engine(root.path(), library());
  const UtcTime started =
      std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
  auto ids = batch_ids(
      engine,
      ExerciseFilter{ExerciseFilter::StudySession{
          StudySession{"s", "", {SessionPart{SessionPart::SavedFilter{"only-z", 5}}}}, started}});
  ASSERT_TRUE(ids.has_value()) << ids.error().display();
  EXPECT_EQ(*ids, (std::vector<std::string>{"b::z::e0", "b::z::e1"}));

  // A file that is no saved filter fails the opening, after every database file exists.
  TempFolder bad;
  std::filesystem::create_directories(bad.path() / ".sorvik" / "filters");
  // This is valid JSON but an array, where a saved filter is an object.
  std::ofstream(bad.path() / ".sorvik" / "filters" / "bad.json") << "[1]";
  // Opened directly instead of through open_engine, because the failure itself is the result to
  // inspect.
  auto opened = open_from_serialized_library(bad.path(), library());
  ASSERT_FALSE(opened.has_value());
  EXPECT_TRUE(std::filesystem::exists(bad.path() / ".sorvik" / "review_list.db"));
}

}  // namespace
}  // namespace sorvik
