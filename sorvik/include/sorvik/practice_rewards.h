// PracticeRewardsStore: the rewards a grade spreads to related lessons and courses, kept in
// practice_rewards.db, at most the 20 newest per unit.
//
// The store remembers the last ten rewards it wrote per unit since it was opened and does not
// write a new reward that nearly repeats one of them. Shared between components as
// Shared<PracticeRewardsStore>: get_rewards needs the read side, the changing operations the
// write side (record_rewards also changes the memory). Each operation holds the store's
// connection mutex for its whole run.
//
//   auto store = PracticeRewardsStore::open(folder / "practice_rewards.db");
//   auto rewards = std::make_shared<Shared<PracticeRewardsStore>>(std::move(*store));
//   auto written = rewards->write()->record_rewards(propagated);  // units to refresh
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "sorvik/engine_errors.h"
#include "sorvik/error.h"
#include "sorvik/unit_id.h"

namespace sorvik {

// One recorded reward of a lesson or course.
struct UnitReward {
  UnitId unit_id;
  float reward = 0;            // signed
  float weight = 0;            // from propagation
  std::int64_t timestamp = 0;  // Unix seconds (UTC) of the grade that caused it
  friend bool operator==(const UnitReward&, const UnitReward&) = default;
};

// True when `remembered` and `candidate` have exactly equal rewards, timestamps at most 86,399 s
// apart and weights less than 0.1 apart (NaNs never match).
bool is_near_duplicate_reward(const UnitReward& remembered, const UnitReward& candidate);

class PracticeRewardsStore {
 public:
  // Opens (creating when missing) and migrates the file; the memory of written rewards starts
  // empty. A failed migration displays "failed to initialize practice rewards DB".
  static Result<PracticeRewardsStore> open(const std::filesystem::path& path);

  PracticeRewardsStore(PracticeRewardsStore&&) noexcept;
  PracticeRewardsStore& operator=(PracticeRewardsStore&&) noexcept;
  ~PracticeRewardsStore();

  // The newest `count` rewards of `unit_id`, newest first, each carrying `unit_id`.
  std::expected<std::vector<UnitReward>, PracticeRewardsError> get_rewards(
      UnitId unit_id, std::uint32_t count) const;
  // Writes, in one transaction, every reward that is not a near duplicate of one remembered for
  // its unit (earlier rewards of the same call count), keeping the unit's 20 newest rows. Returns
  // the units whose reward was written, in input order. The memory changes only once the
  // transaction has committed; a failure leaves file and memory as they were.
  std::expected<std::vector<UnitId>, PracticeRewardsError> record_rewards(
      std::span<const UnitReward> rewards);
  // Per unit, keeps exactly its `count` newest rows. No vacuum. A failure keeps the deletions
  // made before it.
  std::expected<void, PracticeRewardsError> trim_rewards(std::uint32_t count);
  // Deletes every reward of the units whose id begins with `prefix`, matched byte for byte, then
  // vacuums. The memory stays. A failure keeps the deletions made before it.
  std::expected<void, PracticeRewardsError> remove_rewards_with_prefix(std::string_view prefix);

 private:
  struct Impl;
  explicit PracticeRewardsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sorvik
