// PracticeStatsStore: every graded answer ("trial") of every exercise, kept in practice_stats.db.
//
// The unit scorer reads an exercise's newest trials; recording a score writes one trial per
// graded answer. Shared between components as Shared<PracticeStatsStore>: get_scores needs the
// read side, the changing operations the write side. Each operation also holds the store's
// connection mutex for its whole run.
//
//   auto store = PracticeStatsStore::open(folder / "practice_stats.db");
//   if (!store) return fail(store.error());
//   auto stats = std::make_shared<Shared<PracticeStatsStore>>(std::move(*store));
//   auto trials = stats->read()->get_scores(UnitId("a::b::c"), 20);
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

// One graded answer of an exercise.
struct ExerciseTrial {
  UnitId unit_id;
  float score = 0;             // the grade's value, 1.0 to 5.0
  std::int64_t timestamp = 0;  // Unix seconds (UTC)
  friend bool operator==(const ExerciseTrial&, const ExerciseTrial&) = default;
};

class PracticeStatsStore {
 public:
  // Opens (creating when missing) and migrates the file. A failed migration displays
  // "failed to initialize practice stats DB".
  static Result<PracticeStatsStore> open(const std::filesystem::path& path);

  PracticeStatsStore(PracticeStatsStore&&) noexcept;
  PracticeStatsStore& operator=(PracticeStatsStore&&) noexcept;
  ~PracticeStatsStore();

  // The newest `count` trials of `unit_id`, newest first, each carrying `unit_id`.
  std::expected<std::vector<ExerciseTrial>, PracticeStatsError> get_scores(
      UnitId unit_id, std::uint32_t count) const;
  // Stores every trial, or none of them on a failure.
  std::expected<void, PracticeStatsError> record_exercise_score(
      std::span<const ExerciseTrial> trials);
  // Per unit, keeps the trials whose timestamp is among its `count` newest (ties at the boundary
  // keep more), then vacuums. A failure keeps the deletions made before it.
  std::expected<void, PracticeStatsError> trim_scores(std::uint32_t count);
  // Deletes every trial of the units whose id begins with `prefix`, matched byte for byte, then
  // vacuums. A failure keeps the deletions made before it.
  std::expected<void, PracticeStatsError> remove_scores_with_prefix(std::string_view prefix);

 private:
  struct Impl;
  explicit PracticeStatsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sorvik
