// PracticeDeltasStore: per exercise, the change between each new grade and the exercise's
// estimated score just before it, kept in practice_deltas.db.
//
// Shared between components as Shared<PracticeDeltasStore>: get_deltas needs the read side, the
// changing operations the write side. Each operation also holds the store's connection mutex for
// its whole run.
//
//   auto store = PracticeDeltasStore::open(folder / "practice_deltas.db");
//   auto deltas = std::make_shared<Shared<PracticeDeltasStore>>(std::move(*store));
//   deltas->write()->record_deltas(std::vector{ScoreDelta{id, 0.5f, now}});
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

// One recorded score change of an exercise.
struct ScoreDelta {
  UnitId unit_id;
  float delta = 0;             // grade value minus the score estimated before it (signed)
  std::int64_t timestamp = 0;  // Unix seconds (UTC) of the grade
  friend bool operator==(const ScoreDelta&, const ScoreDelta&) = default;
};

class PracticeDeltasStore {
 public:
  // Opens (creating when missing) and migrates the file. A failed migration displays
  // "failed to initialize practice deltas DB".
  static Result<PracticeDeltasStore> open(const std::filesystem::path& path);

  PracticeDeltasStore(PracticeDeltasStore&&) noexcept;
  PracticeDeltasStore& operator=(PracticeDeltasStore&&) noexcept;
  ~PracticeDeltasStore();

  // The newest `count` deltas of `unit_id`, newest first, each carrying `unit_id`.
  std::expected<std::vector<ScoreDelta>, PracticeDeltasError> get_deltas(UnitId unit_id,
                                                                         std::uint32_t count) const;
  // Stores every delta, or none of them on a failure.
  std::expected<void, PracticeDeltasError> record_deltas(std::span<const ScoreDelta> deltas);
  // Per unit, keeps the deltas whose timestamp is among its `count` newest (ties at the boundary
  // keep more), then vacuums. A failure keeps the deletions made before it.
  std::expected<void, PracticeDeltasError> trim_deltas(std::uint32_t count);
  // Deletes every delta of the units whose id begins with `prefix`, matched byte for byte, then
  // vacuums. A failure keeps the deletions made before it.
  std::expected<void, PracticeDeltasError> remove_deltas_with_prefix(std::string_view prefix);

 private:
  struct Impl;
  explicit PracticeDeltasStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sorvik
