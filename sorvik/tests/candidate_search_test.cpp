/*
 * Drives the scheduler's candidate search over small libraries and pins which lessons it reaches,
 * how many exercises each one offers, and with what depth and score. Tests first set the state
 * with grades, a blacklist entry, options or a preferences file, then search, mostly with a null
 * filter, which means the whole library. The walk passes a lesson only once it meets the criteria
 * or is blacklisted. Where the scheduler chooses at random, the test repeats the search and checks
 * both each result and all results together.
 */
#include <algorithm>
#include <set>

#include "engine_fixture.h"

namespace sorvik {
namespace {

using testing::grade;
using testing::LibraryBuilder;
using testing::TempFolder;

// A lesson gives one candidate per offered exercise; the set reduces them to one id per lesson.
std::set<std::string> lessons_of(const std::vector<Candidate>& candidates) {
  std::set<std::string> out;
  for (const Candidate& c : candidates) out.insert(c.lesson_id.str());
  return out;
}

// One course whose lessons a -> b -> c form a chain, three exercises each.
SerializedCourseLibrary chain_library() {
  return LibraryBuilder()
      .course("c")
      .lesson("c::a", "c")
      .lesson("c::b", "c", {"c::a"})
      .lesson("c::c", "c", {"c::b"})
      .exercises("c::a", 3)
      .exercises("c::b", 3)
      .exercises("c::c", 3)
      .build();
}

TEST(CandidateSearchTest, ChainStopsBelowALessonThatMissesTheCriteria) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), chain_library());
  auto fresh = engine.scheduler().get_candidates(nullptr);
  ASSERT_TRUE(fresh.has_value()) << fresh.error().display();
  ASSERT_EQ(fresh->size(), 3u);
  // These are the values of an exercise without trials: score 0, forgetting 1, and below the
  // criteria. Depth counts from 1 at a starting lesson.
  for (const Candidate& c : *fresh) {
    EXPECT_EQ(c.lesson_id, UnitId("c::a"));
    EXPECT_EQ(c.course_id, UnitId("c"));
    EXPECT_EQ(c.depth, 1.0f);
    EXPECT_TRUE(c.below_criteria);
    EXPECT_EQ(c.score, 0.0f);
    EXPECT_EQ(c.forgetting, 1.0f);
  }

  // Once a scores 4.0 with two trials per exercise, b opens at depth 2, below the criteria.
  for (int i = 0; i < 3; ++i) grade(engine, "c::a::e" + std::to_string(i), 3, 2);
  auto opened = engine.scheduler().get_candidates(nullptr);
  ASSERT_TRUE(opened.has_value());
  // c::b is reached but has score 0, so the walk stops there and c::c stays closed. The 3
  // exercises of a and the 3 of b make up the 6 candidates counted below.
  EXPECT_EQ(lessons_of(*opened), (std::set<std::string>{"c::a", "c::b"}));
  for (const Candidate& c : *opened) {
    const bool first = c.lesson_id == UnitId("c::a");
    EXPECT_EQ(c.depth, first ? 1.0f : 2.0f);
    EXPECT_EQ(c.below_criteria, !first);
    EXPECT_EQ(c.score, first ? 4.0f : 0.0f);
  }
  EXPECT_EQ(opened->size(), 6u);
}

// A lesson below an average of 3.0 offers all its exercises. From 3.0 on it offers a share, 5 of
// 10 at 3.0 and 7 of 10 at 3.5, until all 10 are back at 4.0.
TEST(CandidateSearchTest, LessonOffersAShareThatGrowsWithItsScore) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> levels;  // one grade per exercise
    std::size_t offered;
  };
  // A grade level scores one point more than its number: level 3 counts 4.0, level 2 counts 3.0
  // and level 1 counts 2.0. Five of level 3 and five of level 2 give (20 + 15) / 10 = 3.5. Nine of
  // level 2 and one of level 1 give (27 + 2) / 10 = 2.9, just under the point where the share
  // begins.
  const std::vector<Case> cases = {
      {"average 3.5", {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}, 7},
      {"average 3.0", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 5},
      {"average 2.9", {2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, 10},
      {"average 4.0", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own folder, so grades from one case do not reach the next.
    TempFolder root;
    auto engine = testing::open_engine(
        root.path(),
        LibraryBuilder().course("c").lesson("c::l", "c").exercises("c::l", 10).build());
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
      grade(engine, "c::l::e" + std::to_string(i), c.levels[i]);
    }
    std::set<std::string> seen;
    // Each round must offer exactly the expected number of distinct exercises. The ids of all
    // rounds are collected in seen, which outgrows a single round only if the choice varies.
    for (int round = 0; round < 20; ++round) {
      auto offered = engine.scheduler().get_lesson_candidates(UnitId("c::l"));
      ASSERT_TRUE(offered.has_value());
      ASSERT_EQ(offered->size(), c.offered);
      auto ids = testing::ids_of(*offered);
      EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), c.offered);
      seen.insert(ids.begin(), ids.end());
      for (const Candidate& cand : *offered) EXPECT_EQ(cand.depth, 1.0f);
    }
    // When all 10 are offered there is nothing left to vary.
    if (c.offered < 10) {
      EXPECT_GT(seen.size(), c.offered);  // chosen anew each time
    }
  }
}

TEST(CandidateSearchTest, LessonsInProgressAreCapped) {
  // Three starting lessons: a and b unscored, w averaging 2.6 (above the second window's end).
  TempFolder root;
  auto engine = testing::open_engine(root.path(), LibraryBuilder()
                                                      .course("c")
                                                      .lesson("c::a", "c")
                                                      .lesson("c::b", "c")
                                                      .lesson("c::w", "c")
                                                      .exercises("c::a", 2)
                                                      .exercises("c::b", 2)
                                                      .exercises("c::w", 5)
                                                      .build());
  // Three exercises score 3.0 and two score 2.0, so the lesson averages (9 + 4) / 5 = 2.6.
  for (int i = 0; i < 3; ++i) grade(engine, "c::w::e" + std::to_string(i), 2);
  for (int i = 3; i < 5; ++i) grade(engine, "c::w::e" + std::to_string(i), 1);
  // The options are changed in a copy, and a second scheduler is created from it. The engine's own
  // scheduler keeps its options, while the new one still sees the grades recorded above.
  SchedulerData data = engine.scheduler().data();
  data.options.max_lessons_in_progress = 1;
  auto scheduler = Scheduler::create(data);
  std::set<std::string> first_lessons;
  // The cap of 1 applies to a and b, and c::w comes in addition. Each round therefore has two
  // lessons and 2 + 5 = 7 candidates. If a and b are equally likely, 30 rounds miss one of them
  // about once in 500 million runs.
  for (int round = 0; round < 30; ++round) {
    auto found = scheduler->get_candidates(nullptr);
    ASSERT_TRUE(found.has_value());
    auto lessons = lessons_of(*found);
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_TRUE(lessons.contains("c::w"));
    lessons.erase("c::w");
    // Exactly one lesson is left after the erase, given the size check above, so the first element
    // is the one the cap let through.
    first_lessons.insert(*lessons.begin());
    EXPECT_EQ(found->size(), 7u);
  }
  EXPECT_EQ(first_lessons, (std::set<std::string>{"c::a", "c::b"}));
}

// The limit is ten times the batch size, here 10 x 1 = 10. It is checked between lessons and does
// not cut one short, so all 12 exercises of the first lesson are kept and the second lesson is not
// visited.
TEST(CandidateSearchTest, SearchEndsAtTenBatchesAfterALessonBelowTheCriteria) {
  TempFolder root;
  std::filesystem::create_directory(root.path() / ".sorvik");
  // The preferences have to be on disk before the engine opens.
  std::ofstream(root.path() / ".sorvik" / "user_preferences.json")
      << R"({"scheduler": {"batch_size": 1}})";
  auto engine = testing::open_engine(root.path(), LibraryBuilder()
                                                      .course("c")
                                                      .lesson("c::a", "c")
                                                      .lesson("c::b", "c")
                                                      .exercises("c::a", 12)
                                                      .exercises("c::b", 12)
                                                      .build());
  auto found = engine.scheduler().get_candidates(nullptr);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->size(), 12u);  // the whole first lesson, then the limit of 10 ends the search
  // Both lessons are starting points and either may come first, so only the number of lessons is
  // checked.
  EXPECT_EQ(lessons_of(*found).size(), 1u);
}

TEST(CandidateSearchTest, MasteredCourseLetsItsDependentsThrough) {
  auto library = [] {
    return LibraryBuilder()
        .course("c1")
        .course("c2", {"c1"})
        .lesson("c1::a", "c1")
        .lesson("c2::b", "c2")
        .exercises("c1::a", 2)
        .exercises("c2::b", 2)
        .build();
  };
  TempFolder root;
  {
    auto engine = testing::open_engine(root.path(), library());
    auto found = engine.scheduler().get_candidates(nullptr);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(lessons_of(*found), std::set<std::string>{"c1::a"});
    // Blacklisting the course makes it count as passed: its own lesson is no longer offered, and
    // c2, which depends on it, opens without any grades.
    ASSERT_TRUE(engine.add_to_blacklist(UnitId("c1")).has_value());
    auto after = engine.scheduler().get_candidates(nullptr);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(lessons_of(*after), std::set<std::string>{"c2::b"});
    for (const Candidate& c : *after) EXPECT_EQ(c.course_id, UnitId("c2"));
  }
}

TEST(CandidateSearchTest, UnitsAreVisitedOncePerSearch) {
  // d depends on both a and b, which meet the criteria: d is reached twice but offered once.
  TempFolder root;
  auto engine = testing::open_engine(root.path(), LibraryBuilder()
                                                      .course("c")
                                                      .lesson("c::a", "c")
                                                      .lesson("c::b", "c")
                                                      .lesson("c::d", "c", {"c::a", "c::b"})
                                                      .exercises("c::a", 1)
                                                      .exercises("c::b", 1)
                                                      .exercises("c::d", 2)
                                                      .build());
  // Level 4 with two trials is enough for each lesson to meet the criteria, so the walk continues
  // to c::d from both sides.
  grade(engine, "c::a::e0", 4, 2);
  grade(engine, "c::b::e0", 4, 2);
  auto found = engine.scheduler().get_candidates(nullptr);
  ASSERT_TRUE(found.has_value());
  // The ids stay in a vector and not in a set, so a second visit to c::d would show up as repeated
  // ids.
  auto ids = testing::ids_of(*found);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"c::a::e0", "c::b::e0", "c::d::e0", "c::d::e1"}));
}

// The frontier holds the units exactly depth steps back along the prerequisites, not those passed
// on the way: two steps from c::c give only c::a. If the chain ends sooner, its last unit is the
// result.
TEST(CandidateSearchTest, DependencyFrontierFollowsPrerequisites) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), chain_library());
  struct Case {
    const char* unit;
    std::uint64_t depth;
    std::vector<std::string> frontier;
  };
  const std::vector<Case> cases = {
      {"c::c", 0, {"c::c"}}, {"c::c", 1, {"c::b"}},
      {"c::c", 2, {"c::a"}}, {"c::b", 2, {"c::a"}},  // a chain shorter than the depth ends early
      {"ghost", 0, {}},                              // unknown units are dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.depth));
    std::vector<std::string> got;
    for (UnitId u : engine.scheduler().dependency_frontier(UnitId(c.unit), c.depth)) {
      got.push_back(u.str());
    }
    // No expected frontier has more than one id, so the comparison needs no sorting.
    EXPECT_EQ(got, c.frontier);
  }
}

}  // namespace
}  // namespace sorvik
