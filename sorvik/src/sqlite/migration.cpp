/*
 * Brings a database's schema up to date by comparing its stored user_version with the number of
 * known steps and running the missing ones. The steps and the new version number share one
 * transaction, so an early return undoes both through the destructor of tx.
 */
#include "sqlite/migration.h"

#include <string>

namespace sorvik::sqlite {

Result<std::int64_t> read_user_version(Connection& conn) {
  auto query = conn.prepare("PRAGMA user_version");
  if (!query) return fail(std::move(query.error()));
  auto row = query->step();
  if (!row) return fail(std::move(row.error()));
  if (!*row) return fail("PRAGMA user_version returned no row");
  return query->read_i64(0);
}

Result<void> migrate(Connection& conn, std::span<const MigrationStep> steps) {
  auto version = read_user_version(conn);
  if (!version) return fail(std::move(version.error()));
  const auto target = static_cast<std::int64_t>(steps.size());
  if (*version == target) return {};
  if (*version > target || *version < 0) {
    return fail("database schema version " + std::to_string(*version) +
                " is not one this program can use (it knows versions 0 to " +
                std::to_string(target) + ")");
  }

  auto tx = conn.begin();
  if (!tx) return fail(std::move(tx.error()));
  // Step i leads from version i to i + 1: at version 1 with three steps, indexes 1 and 2 run and
  // the version becomes 3.
  for (auto i = static_cast<std::size_t>(*version); i < steps.size(); ++i) {
    if (auto ok = conn.execute_batch(std::string(steps[i].up)); !ok) return ok;
  }
  if (auto ok = conn.execute_batch("PRAGMA user_version = " + std::to_string(target)); !ok) {
    return ok;
  }
  return tx->commit();
}

}  // namespace sorvik::sqlite
