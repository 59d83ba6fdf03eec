// propagate_rewards: spreads the reward of one grade over the unit graph's weighted encompassed
// (good grades) or encompassing (bad grades) relation, starting from the exercise's lesson and
// course. Each hop scales the reward by 0.9 and the weight by 0.8 times the edge weight; walks
// stop below 0.2. A unit reached twice keeps the reward of larger magnitude (the first on ties).
#pragma once

#include <cstdint>
#include <vector>

#include "sorvik/practice_rewards.h"
#include "sorvik/records.h"
#include "sorvik/shared_lock.h"
#include "sorvik/unit_graph.h"

namespace sorvik {

// One reward per reached unit, each with `timestamp`, in no particular order. Empty when the
// exercise has no lesson or the lesson no course. Holds the graph's read lock throughout.
std::vector<UnitReward> propagate_rewards(const Shared<UnitGraph>& graph, UnitId exercise,
                                          MasteryScore grade, std::int64_t timestamp);

}  // namespace sorvik
