/*
 * Spreads one grade's reward through the unit graph with an explicit stack. The edges of the
 * exercise's lesson and course seed it, and the rewarded map decides whether a popped unit is
 * recorded and expanded or skipped.
 */
#include "scheduler/reward_propagation.h"

#include <array>
#include <cmath>
#include <unordered_map>

namespace sorvik {

namespace {

// Indexed by level; the sign also selects the relation to follow.
constexpr std::array<float, MasteryScore::kLevels> kBaseReward{-1.0f, -0.5f, -0.3f, 0.4f, 0.8f};

struct Pending {
  UnitId unit;
  float reward;
  float weight;
};

std::optional<WeightedList> edges_of(const UnitGraph& graph, UnitId unit, float reward) {
  // Only positive weights pass the cut-offs, so a reward keeps its sign and the walk its
  // direction.
  return reward > 0.0f ? graph.get_encompassed(unit) : graph.get_encompassing(unit);
}

}  // namespace

std::vector<UnitReward> propagate_rewards(const Shared<UnitGraph>& shared_graph, UnitId exercise,
                                          MasteryScore grade, std::int64_t timestamp) {
  auto graph = shared_graph.read();
  std::vector<UnitReward> out;
  auto lesson = graph->get_exercise_lesson(exercise);
  if (!lesson || lesson->empty()) return out;
  auto course = graph->get_lesson_course(*lesson);
  if (!course || course->empty()) return out;

  const float base = kBaseReward[grade.level()];
  std::vector<Pending> stack;
  for (UnitId seed : {*lesson, *course}) {
    auto edges = edges_of(*graph, seed, base);
    if (!edges) continue;
    for (const auto& [unit, weight] : *edges) {
      if (weight < 0.2f) continue;
      const float r = base * weight;
      // At level 2 the base is -0.3, so an edge of 0.6 gives 0.18 and is dropped.
      if (std::fabs(r) < 0.2f) continue;
      stack.push_back({unit, r, weight});
    }
  }

  std::unordered_map<UnitId, UnitReward> rewarded;
  while (!stack.empty()) {
    const Pending p = stack.back();
    stack.pop_back();
    auto it = rewarded.find(p.unit);
    if (it != rewarded.end() && std::fabs(it->second.reward) >= std::fabs(p.reward)) continue;
    // A larger reward replaces the entry and expands the neighbours again.
    rewarded.insert_or_assign(p.unit, UnitReward{p.unit, p.reward, p.weight, timestamp});
    auto edges = edges_of(*graph, p.unit, p.reward);
    if (!edges) continue;
    for (const auto& [next, e] : *edges) {
      // From reward 0.8 and weight 1, an edge of 1 passes on 0.72 and 0.8.
      const float w = e * 0.8f * p.weight;
      if (w < 0.2f) continue;
      const float r = e * 0.9f * p.reward;
      if (std::fabs(r) < 0.2f) continue;
      stack.push_back({next, r, w});
    }
  }
  out.reserve(rewarded.size());
  for (auto& [unit, reward] : rewarded) out.push_back(reward);
  return out;
}

}  // namespace sorvik
