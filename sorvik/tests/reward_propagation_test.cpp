#include "scheduler/reward_propagation.h"

#include <gtest/gtest.h>

#include <map>

namespace sorvik {
namespace {

const UnitId C("c"), L("c::l"), E("c::l::e"), L2("d::l2"), L3("d::l3"), D("d"), X("x::l");
constexpr std::int64_t kTime = 1'700'000'000;

// exercise E in lesson L of course C; lessons L2, L3 and X of course D and x.
Shared<UnitGraph> make_graph(const std::vector<std::pair<UnitId, WeightedList>>& encompassed) {
  UnitGraph g;
  EXPECT_TRUE(g.add_lesson(L, C).has_value());
  EXPECT_TRUE(g.add_exercise(E, L).has_value());
  EXPECT_TRUE(g.add_lesson(L2, D).has_value());
  EXPECT_TRUE(g.add_lesson(L3, D).has_value());
  EXPECT_TRUE(g.add_lesson(X, UnitId("x")).has_value());
  for (const auto& [unit, list] : encompassed)
    EXPECT_TRUE(g.add_encompassed(unit, {}, list).has_value());
  return Shared<UnitGraph>(std::move(g));
}

std::map<std::string, std::pair<float, float>> by_unit(const std::vector<UnitReward>& rewards) {
  std::map<std::string, std::pair<float, float>> out;
  for (const UnitReward& r : rewards) {
    EXPECT_EQ(r.timestamp, kTime);
    EXPECT_TRUE(out.emplace(r.unit_id.str(), std::pair{r.reward, r.weight}).second);
  }
  return out;
}

TEST(RewardPropagationTest, GoodGradeFlowsDownTheEncompassedChain) {
  auto graph = make_graph({{L, {{L2, 1.0f}}}, {L2, {{L3, 1.0f}}}});
  auto got = by_unit(propagate_rewards(graph, E, MasteryScore{4}, kTime));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FLOAT_EQ(got["d::l2"].first, 0.8f);
  EXPECT_FLOAT_EQ(got["d::l2"].second, 1.0f);
  EXPECT_FLOAT_EQ(got["d::l3"].first, 0.72f);
  EXPECT_FLOAT_EQ(got["d::l3"].second, 0.8f);
}

TEST(RewardPropagationTest, WeakEdgesAndWeakRewardsAreCut) {
  // Grade 3 (-0.3) over an encompassing edge of 0.5 gives -0.15: dropped.
  auto graph = make_graph({{X, {{L, 0.5f}}}});
  EXPECT_TRUE(propagate_rewards(graph, E, MasteryScore{2}, kTime).empty());
  // Grade 1 (-1.0) over the same edge reaches X; the course seeds as well.
  auto graph2 = make_graph({{X, {{L, 0.5f}}}, {D, {{C, 0.19f}}}});
  auto got = by_unit(propagate_rewards(graph2, E, MasteryScore{0}, kTime));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FLOAT_EQ(got["x::l"].first, -0.5f);
}

TEST(RewardPropagationTest, UnitReachedTwiceKeepsTheLargerMagnitude) {
  // Seeds in order L2 (1.0) then L3 (0.5): L3 is first rewarded 0.4, then 0.72 through L2.
  auto graph = make_graph({{L, {{L2, 1.0f}, {L3, 0.5f}}}, {L2, {{L3, 1.0f}}}});
  auto got = by_unit(propagate_rewards(graph, E, MasteryScore{4}, kTime));
  EXPECT_FLOAT_EQ(got["d::l3"].first, 0.72f);
  // Seeds in order L3 then L2: 0.72 arrives first and the later 0.4 is dropped.
  auto graph2 = make_graph({{L, {{L3, 0.5f}, {L2, 1.0f}}}, {L2, {{L3, 1.0f}}}});
  auto got2 = by_unit(propagate_rewards(graph2, E, MasteryScore{4}, kTime));
  EXPECT_FLOAT_EQ(got2["d::l3"].first, 0.72f);
  EXPECT_FLOAT_EQ(got2["d::l3"].second, 0.8f);
}

TEST(RewardPropagationTest, ExerciseOutsideTheGraphGetsNothing) {
  auto graph = make_graph({{L, {{L2, 1.0f}}}});
  EXPECT_TRUE(propagate_rewards(graph, UnitId("nowhere"), MasteryScore{4}, kTime).empty());
}

}  // namespace
}  // namespace sorvik
