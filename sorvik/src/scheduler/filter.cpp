// Candidate annotation (graph spreads) and window selection.
#include <algorithm>
#include <array>
#include <cmath>

#include "scheduler/random.h"
#include "scheduler/scheduler.h"

namespace sorvik {

// Walks the relation from each distinct lesson and course of the candidates, summing edge weights
// per unit reached, then gives each exercise its lesson's sum plus its course's. Every start has
// its own visited set, so one edge can count once for each walk that crosses it. Each candidate
// gets an entry, 0 when nothing reached its lesson or course.
std::unordered_map<UnitId, float> Scheduler::graph_spread(const std::vector<Candidate>& candidates,
                                                          Relation relation) const {
  auto graph = data_.unit_graph->read();
  UnitIdSet starts;
  for (const Candidate& c : candidates) {
    starts.insert(c.lesson_id);
    starts.insert(c.course_id);
  }
  struct Step {
    UnitId unit;
    float value;
    float weight;
  };
  std::unordered_map<UnitId, float> spread;
  for (UnitId x : starts) {
    std::vector<Step> stack{{x, 1.0f, 1.0f}};
    UnitIdSet visited;
    while (!stack.empty()) {
      const Step step = stack.back();
      stack.pop_back();
      // Ends cycles and lets a unit expand at most once per start.
      if (!visited.insert(step.unit).second) continue;
      auto edges = relation == Relation::Encompassed ? graph->get_encompassed(step.unit)
                                                     : graph->get_encompassing(step.unit);
      if (!edges) continue;
      // With edges of 1 the weight is 0.8^7 = 0.21 at the seventh hop and 0.17 at the eighth,
      // where the walk stops. The edge leading there has already been counted.
      if (std::fabs(step.value) < 0.2f || step.weight < 0.2f) continue;
      for (const auto& [y, e] : *edges) {
        if (e == 0.0f) continue;
        // The raw edge weight is added; value and weight only decide how far the walk goes.
        spread[y] += e;
        const float value = 0.9f * step.value;
        const float weight = (step.weight * e) * 0.8f;
        stack.push_back({y, value, weight});
        // The reached lesson's course is walked too, at the same strength, but gets nothing added
        // to its own spread by this step.
        if (auto course = graph->get_lesson_course(y)) stack.push_back({*course, value, weight});
      }
    }
  }
  std::unordered_map<UnitId, float> out;
  for (const Candidate& c : candidates) {
    float total = 0.0f;
    if (auto it = spread.find(c.lesson_id); it != spread.end()) total += it->second;
    float course_part = 0.0f;
    if (auto it = spread.find(c.course_id); it != spread.end()) course_part = it->second;
    out.insert_or_assign(c.exercise_id, total + course_part);
  }
  return out;
}

// Fills in both spreads and sorts the candidates by how far others cover them. Spread 12 with
// score 4.6 is dropped, spread 6 with score 4 lands in both lists, and the remainder is only kept.
// filter_candidates expects this overlap and takes moved ids out of the ordinary pools.
std::pair<std::vector<Candidate>, std::vector<Candidate>> Scheduler::annotate_candidates(
    std::vector<Candidate> candidates) const {
  auto graph = data_.unit_graph->read();
  const auto encompassed = graph_spread(candidates, Relation::Encompassed);
  const auto encompassing = graph_spread(candidates, Relation::Encompassing);
  auto lookup = [](const std::unordered_map<UnitId, float>& map,
                   UnitId id) -> std::optional<float> {
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    return it->second;
  };
  std::vector<Candidate> kept, moved;
  for (Candidate& c : candidates) {
    const auto e0 = lookup(encompassed, c.exercise_id);
    c.encompassing_spread = lookup(encompassing, c.exercise_id).value_or(0.0f);
    c.encompassed_spread = e0.value_or(0.0f);
    if (e0 && *e0 >= 10.0f && c.score >= 4.5f) continue;
    // Copied, because the next line moves c into kept.
    if (e0 && *e0 >= 5.0f && c.score >= 3.75f) moved.push_back(c);
    kept.push_back(std::move(c));
  }
  return {std::move(kept), std::move(moved)};
}

// With no answers yet the ratio is 1, which filter_candidates treats as a high success rate.
float Scheduler::success_ratio() const {
  auto counters = data_.answer_counters->read();
  if (counters->successes == 0 && counters->failures == 0) return 1.0f;
  return static_cast<float>(counters->successes) /
         static_cast<float>(counters->successes + counters->failures);
}

// Collects terms in x on a log scale and divides forgetting by sqrt(exp(x)), so raising x lowers
// the weight. With forgetting 1, no trend and all other terms zero the weight is 1; one earlier
// hand-out adds 2 * ln 2, exp gives 4 and the weight halves to 0.5. The result is never below
// 0.05, which weighted_sample relies on for positive weights.
float candidate_weight(const Candidate& c) {
  constexpr float kFloor = 0.05f;
  if (c.trend && !(*c.trend >= -1.0f)) return kFloor;  // below -1, or NaN
  float x = 0.0f;
  x = x - 0.7f * std::log1p(c.depth);
  x = x - 0.9f * std::log1p(c.encompassing_spread);
  x = x + 0.6f * std::log1p(c.encompassed_spread);
  x = x + 2.0f * std::log1p(static_cast<float>(c.handed_out_count));
  if (c.below_criteria) x -= 1.0f;
  if (c.trend) {
    const float t = *c.trend;
    x += -0.5f * std::log1p(t);
    // A nearly flat trend cuts the weight of a high score by a factor of about 0.61 and raises
    // that of a lower one by about 1.42, before clamping.
    if (std::fabs(t) < 0.2f) {
      if (c.score >= 4.0f) {
        x += 1.0f;
      } else {
        x -= 0.7f;
      }
    }
  }
  // log1p of a value below -1 is NaN, which would otherwise pass into the sampler.
  if (std::isnan(x)) return kFloor;
  const float e = std::exp(x);
  const float clamped = std::min(100.0f, std::max(kFloor, e));
  const float weight = c.forgetting / std::sqrt(clamped);
  if (std::isnan(weight) || weight < kFloor) return kFloor;
  return weight;
}

// Returns the drawn candidates and the leftovers. A pool no larger than n comes back whole in its
// own order, without weighing; otherwise the first list is in draw order and the second keeps pool
// order.
std::pair<std::vector<Candidate>, std::vector<Candidate>> Scheduler::select_weighted(
    const std::vector<Candidate>& pool, std::uint64_t n) {
  if (n >= pool.size()) return {pool, {}};
  std::vector<float> weights;
  weights.reserve(pool.size());
  for (const Candidate& c : pool) weights.push_back(candidate_weight(c));
  std::vector<Candidate> chosen;
  UnitIdSet chosen_ids;
  for (std::size_t i : random::weighted_sample(weights, static_cast<std::size_t>(n))) {
    chosen.push_back(pool[i]);
    chosen_ids.insert(pool[i].exercise_id);
  }
  std::vector<Candidate> rest;
  for (const Candidate& c : pool) {
    if (!chosen_ids.contains(c.exercise_id)) rest.push_back(c);
  }
  return {std::move(chosen), std::move(rest)};
}

void Scheduler::top_up(std::vector<Candidate>& selected, const std::vector<Candidate>& rest,
                       std::uint64_t g, std::optional<std::uint64_t> cap) {
  // Acts only below three quarters of g, but then aims for all of g: with g = 20, 15 selected add
  // nothing and 14 ask for 6. The check also keeps the unsigned subtraction below from wrapping.
  if (selected.size() >= 3 * g / 4) return;
  std::uint64_t n = g - selected.size();
  if (cap && *cap < n) n = *cap;
  auto [chosen, unused] = select_weighted(rest, n);
  std::move(chosen.begin(), chosen.end(), std::back_inserter(selected));
}

// Draws a batch from five score windows. Shares are adjusted by the success ratio, the target g
// shrinks when candidates are few, each window gives its part, and top-ups fill a large shortfall.
// The result can still be smaller than g.
std::vector<Candidate> Scheduler::filter_candidates(const std::vector<Candidate>& kept,
                                                    const std::vector<Candidate>& moved) const {
  const auto& windows = data_.options.mastery_windows;
  std::array<float, 5> share;
  for (std::size_t i = 0; i < 5; ++i) share[i] = windows[i].share;
  const float f = success_ratio();
  float e = 0.0f;
  if (f > 0.9f) {
    e = 0.05f;
  } else if (f >= 0.75f) {
    e = 0.0f;
  } else if (f >= 0.5f) {
    e = -0.05f;
  } else {
    e = -0.1f;
  }
  // At e = 0 the configured shares are used untouched, without clamping. Otherwise the middle
  // window takes what remains: five shares of 0.2 with e = -0.1 become 0.1, 0.1, 0.2, 0.3, 0.3.
  if (e != 0.0f) {
    share[0] = std::clamp(share[0] + e, 0.05f, 0.5f);
    share[1] = std::clamp(share[1] + e, 0.05f, 0.5f);
    share[3] = std::clamp(share[3] - e, 0.05f, 0.5f);
    share[4] = std::clamp(share[4] - e, 0.05f, 0.5f);
    share[2] = std::max(0.05f, 1.0f - (((share[1] + share[0]) + share[3]) + share[4]));
  }

  const std::uint64_t batch_size = data_.options.batch_size;
  std::uint64_t g = batch_size;
  // A batch size of 50 with 90 kept gives g = 30. Since kept is below three batches, g never
  // exceeds the batch size.
  if (batch_size >= 10 && kept.size() < 3 * batch_size) {
    g = std::max<std::uint64_t>(10, kept.size() / 3);
  }

  UnitIdSet moved_ids;
  for (const Candidate& c : moved) moved_ids.insert(c.exercise_id);
  std::array<std::vector<Candidate>, 5> pools;
  for (std::size_t i = 0; i < 5; ++i) {
    for (const Candidate& c : kept) {
      // Windows are half-open, so the second test is needed to admit a score of exactly 5 to the
      // window that ends there.
      const bool inside = (c.score >= windows[i].start && c.score < windows[i].end) ||
                          (windows[i].end >= 5.0f && c.score >= 5.0f);
      if (inside && !moved_ids.contains(c.exercise_id)) pools[i].push_back(c);
    }
  }
  // Moved candidates join the last window whatever their score.
  pools[4].insert(pools[4].end(), moved.begin(), moved.end());

  std::vector<Candidate> selected;
  std::array<std::vector<Candidate>, 5> rest;
  for (std::size_t w = 5; w-- > 0;) {
    // Each window asks for at least one; fractions are cut, so 0.15 * 30 = 4.5 asks for 4.
    const float wanted = std::max(share[w] * static_cast<float>(g), 1.0f);
    const auto n = static_cast<std::uint64_t>(wanted);
    auto [chosen, left] = select_weighted(pools[w], n);
    std::move(chosen.begin(), chosen.end(), std::back_inserter(selected));
    rest[w] = std::move(left);
  }
  const std::uint64_t k = std::max<std::uint64_t>(1, g / 10);
  // The order sets priority: once a top-up reaches three quarters of g, the later ones do nothing.
  // With g = 30, k is 3 and the caps are 15 and 9.
  top_up(selected, rest[2], g, std::nullopt);
  top_up(selected, rest[0], g, 5 * k);
  top_up(selected, rest[1], g, 3 * k);
  top_up(selected, rest[3], g, std::nullopt);
  top_up(selected, rest[4], g, std::nullopt);
  return selected;
}

}  // namespace sorvik
