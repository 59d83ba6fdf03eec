// Schema migrations over PRAGMA user_version.
//
// A store's schema is an ordered list of steps; a file's version is the number of steps applied to
// it. migrate() brings a file up to the list's length in one transaction, or fails and leaves the
// file as it was (a file at a higher version than the list knows is never touched).
//
//   static constexpr MigrationStep kSteps[] = {{"CREATE TABLE t(a);", "DROP TABLE t;"}};
//   if (auto ok = migrate(conn, kSteps); !ok) return fail(ok.error().context("..."));
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sorvik/error.h"
#include "sqlite/connection.h"

namespace sorvik::sqlite {

struct MigrationStep {
  std::string_view up;    // SQL batch applying the step
  std::string_view down;  // SQL batch undoing it; kept as documentation, never run
};

Result<std::int64_t> read_user_version(Connection& conn);

// v = n: nothing runs. v < n: the up batches of steps v+1..n, then user_version = n, in one
// transaction that rolls back on any failure. v > n: fails.
Result<void> migrate(Connection& conn, std::span<const MigrationStep> steps);

}  // namespace sorvik::sqlite
