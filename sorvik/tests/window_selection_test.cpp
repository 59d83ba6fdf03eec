/*
 * Checks how the scheduler narrows a pool of candidates to a batch: annotate_candidates drops or
 * moves those covered by others, filter_candidates draws from five score windows, and
 * candidate_weight sets the odds of a draw. The tests call these steps directly on hand-made
 * candidates, so the library matters only to the annotation test, which needs real edges between
 * lessons. Because draws may vary from run to run, the selection tests assert counts and
 * membership, and an order only where one candidate must come first.
 */
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine_fixture.h"

namespace sorvik {
namespace {

using testing::LibraryBuilder;
using testing::TempFolder;

// Sets only the exercise, score and forgetting; a test that depends on the lesson or course has to
// fill those in itself.
Candidate candidate(std::string id, float score, float forgetting = 0.5f) {
  Candidate c;
  c.exercise_id = UnitId(id);
  c.score = score;
  c.forgetting = forgetting;
  return c;
}

// An engine whose library is irrelevant: window selection only reads options and counters.
struct Fixture {
  // Declared before the engine because members are built in order and destroyed in reverse: the
  // folder exists when the engine opens and outlives it.
  TempFolder root;
  PracticeEngine engine = testing::open_engine(root.path(), LibraryBuilder().build());
  void set_answers(std::uint64_t successes, std::uint64_t failures) {
    auto counters = engine.scheduler().data().answer_counters->write();
    counters->successes = successes;
    counters->failures = failures;
  }
};

TEST(WindowSelectionTest, SharesShiftWithTheSuccessRatio) {
  // 100 candidates per window, each window marked by the score at its lower bound (2.5 belongs to
  // window 3, 5.0 to window 5).
  const std::array<float, 5> scores{0.0f, 0.1f, 2.5f, 3.75f, 5.0f};
  std::vector<Candidate> kept;
  for (std::size_t w = 0; w < 5; ++w) {
    for (int i = 0; i < 100; ++i)
      kept.push_back(candidate("w" + std::to_string(w) + "_" + std::to_string(i), scores[w]));
  }
  struct Case {
    const char* name;
    std::uint64_t successes, failures;
    std::array<std::size_t, 5> per_window;  // windows 1 to 5
  };
  // The expected counts are shares of a group of 50, rounded down. The configured shares 0.2, 0.2,
  // 0.3, 0.2 and 0.1 give 10, 10, 15, 10 and 5. With f = 1 the two low windows gain 0.05 and the
  // two high ones lose it: 0.25 * 50 = 12.5 becomes 12, and 0.05 * 50 = 2.5 becomes 2. The places
  // lost to rounding stay unfilled here, so that row adds up to 48.
  const std::vector<Case> cases = {
      {"no answers yet: f = 1", 0, 0, {12, 12, 15, 7, 2}},
      {"f = 0.9 exactly: configured shares", 9, 1, {10, 10, 15, 10, 5}},
      {"f = 0.75 exactly", 3, 1, {10, 10, 15, 10, 5}},
      // In single precision share 3 comes out just below 0.3 here: 14, not 15.
      {"f = 0.5 exactly: -0.05", 1, 1, {7, 7, 14, 12, 7}},
      {"f below 0.5", 1, 9, {5, 5, 15, 15, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.set_answers(c.successes, c.failures);
    auto selected = f.engine.scheduler().filter_candidates(kept, {});
    std::array<std::size_t, 5> counts{};
    // The second character of an ID such as "w3_17" is the zero-based window it was made for.
    for (const Candidate& s : selected) ++counts[s.exercise_id.text()[1] - '0'];
    EXPECT_EQ(counts, c.per_window);
  }
}

TEST(WindowSelectionTest, GroupSizeFollowsThePool) {
  struct Case {
    std::uint64_t batch_size;
    int kept;
    std::size_t selected;
  };
  // A pool of 60 yields a third, 20; a third of 200 would exceed the batch size, so 50 is the cap;
  // pools of 3 and 9 are taken whole.
  for (const Case& c : {Case{50, 60, 20}, Case{50, 200, 50}, Case{5, 3, 3}, Case{50, 9, 9}}) {
    SCOPED_TRACE(std::to_string(c.batch_size) + " with " + std::to_string(c.kept));
    TempFolder root;
    std::filesystem::create_directory(root.path() / ".sorvik");
    // The temporary stream closes at the end of this statement, so the preferences are on disk
    // before the engine opens the folder.
    std::ofstream(root.path() / ".sorvik" / "user_preferences.json")
        << R"({"scheduler": {"batch_size": )" << c.batch_size << "}}";
    auto engine = testing::open_engine(root.path(), LibraryBuilder().build());
    std::vector<Candidate> kept;
    // All scores fall in window 3, whose share alone is smaller than the expected size, so the
    // rest of the group has to come from candidates left over after the windows are drawn.
    for (int i = 0; i < c.kept; ++i) kept.push_back(candidate("e" + std::to_string(i), 3.0f));
    auto selected = engine.scheduler().filter_candidates(kept, {});
    EXPECT_EQ(selected.size(), c.selected);
    std::set<std::string> ids;
    for (const Candidate& s : selected) ids.insert(s.exercise_id.str());
    // Equal sizes mean that no candidate was picked twice, even when the group is filled up.
    EXPECT_EQ(ids.size(), selected.size());
  }
}

TEST(WindowSelectionTest, MovedCandidatesAreDrawnOnlyFromTheMasteredWindow) {
  Fixture f;
  f.set_answers(8, 2);  // configured shares; g = 10 -> window 5 takes 1, window 4 takes 2
  std::vector<Candidate> kept;
  for (int i = 0; i < 30; ++i) kept.push_back(candidate("w4_" + std::to_string(i), 4.0f));
  // Its score of 4.0 belongs to window 4, like the other thirty, so window 5 has a candidate only
  // because this one is passed as moved.
  const Candidate moved = candidate("moved", 4.0f, 1.0f);
  kept.push_back(moved);
  // Repeated because a single draw could put the moved candidate first by chance.
  for (int round = 0; round < 20; ++round) {
    auto selected = f.engine.scheduler().filter_candidates(kept, {moved});
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.front().exercise_id, UnitId("moved"));  // window 5 is drawn first
    // It is in both lists passed in, so a second draw through window 4 or the filling up would
    // show here as 2.
    EXPECT_EQ(std::count_if(selected.begin(), selected.end(),
                            [](const Candidate& c) { return c.exercise_id == UnitId("moved"); }),
              1);
  }
}

TEST(CandidateWeightTest, WeightFavoursForgettingAndPenalisesRepeats) {
  auto with = [](auto change) {
    Candidate c = candidate("e", 3.0f, 0.8f);
    change(c);
    return candidate_weight(c);
  };
  // The baseline equals the forgetting value. The later values fit forgetting divided by the
  // square root of c: 0.8 / sqrt(4) = 0.4 and 0.8 / sqrt(100) = 0.08.
  EXPECT_FLOAT_EQ(with([](Candidate&) {}), 0.8f);
  EXPECT_FLOAT_EQ(with([](Candidate& c) { c.handed_out_count = 1; }), 0.4f);  // e^(2 ln 2) = 4
  EXPECT_FLOAT_EQ(with([](Candidate& c) { c.trend = -1.0f; }), 0.08f);        // c = 100
  // 0.05 is the floor, which keeps every candidate drawable. NaN must land there too, and std::max
  // returns its first argument when either one is NaN, so the order of arguments matters in such a
  // clamp.
  EXPECT_FLOAT_EQ(with([](Candidate& c) { c.trend = -2.0f; }), 0.05f);
  EXPECT_FLOAT_EQ(with([](Candidate& c) { c.trend = std::nanf(""); }), 0.05f);
  EXPECT_FLOAT_EQ(with([](Candidate& c) { c.forgetting = std::nanf(""); }), 0.05f);
  EXPECT_FLOAT_EQ(with([](Candidate& c) { c.forgetting = 0.0f; }), 0.05f);
  // Flat trend: a strong exercise loses weight, a weak one gains.
  EXPECT_LT(with([](Candidate& c) {
              c.trend = 0.0f;
              c.score = 4.5f;
            }),
            0.8f);
  EXPECT_GT(with([](Candidate& c) { c.trend = 0.0f; }), 0.8f);
}

TEST(AnnotationTest, CoveredWellKnownCandidatesAreDroppedOrMoved) {
  struct Case {
    const char* name;
    int edges;  // encompassed edges of weight 1.0 from x onto l
    float score;
    bool kept, moved;
  };
  // A moved candidate is also still in kept, while a dropped one is in neither list. With 12 edges
  // the score decides between dropping (4.6) and moving (4.0); with 6 edges 3.75 is moved and 3.0
  // just stays.
  const std::vector<Case> cases = {
      {"covered and mastered", 12, 4.6f, false, false},
      {"covered and known", 12, 4.0f, true, true},
      {"half covered, weak", 6, 3.0f, true, false},
      {"half covered, known", 6, 3.75f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    LibraryBuilder builder;
    builder.course("c")
        .lesson("c::l", "c")
        .lesson("c::x", "c")
        .exercises("c::l", 1)
        .exercises("c::x", 1);
    // Parentheses make this c.edges copies of one edge. Copies are added up, not merged, so 12 of
    // weight 1.0 give a spread of 12.
    builder.encompassed("c::x", WeightedList(c.edges, {UnitId("c::l"), 1.0f}));
    auto engine = testing::open_engine(root.path(), builder.build());
    Candidate e = candidate("c::l::e0", c.score);
    e.lesson_id = UnitId("c::l");
    e.course_id = UnitId("c");
    Candidate other = candidate("c::x::e0", 1.0f);
    other.lesson_id = UnitId("c::x");
    other.course_id = UnitId("c");
    auto [kept, moved] = engine.scheduler().annotate_candidates({e, other});
    auto has = [](const std::vector<Candidate>& list, std::string_view id) {
      return std::any_of(list.begin(), list.end(),
                         [&](const Candidate& x) { return x.exercise_id == UnitId(id); });
    };
    EXPECT_EQ(has(kept, "c::l::e0"), c.kept);
    EXPECT_EQ(has(moved, "c::l::e0"), c.moved);
    EXPECT_TRUE(has(kept, "c::x::e0"));
    // The same edges are counted from both ends: as encompassed spread on the exercise of l and as
    // encompassing spread on that of x. In the dropped case only x is left to check.
    for (const Candidate& k : kept) {
      if (k.exercise_id == UnitId("c::l::e0")) {
        EXPECT_FLOAT_EQ(k.encompassed_spread, static_cast<float>(c.edges));
      } else {
        EXPECT_FLOAT_EQ(k.encompassing_spread, static_cast<float>(c.edges));
      }
    }
  }
}

}  // namespace
}  // namespace sorvik
