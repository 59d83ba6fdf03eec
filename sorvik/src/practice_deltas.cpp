/*
 * Keeps the history of score changes per unit in an SQLite database and returns it newest first.
 * Each operation takes the connection's lock, passes the statements in kSql to the shared history
 * helpers and turns a failure into a PracticeDeltasError. What is specific to deltas is the
 * schema, the SQL texts and the member that holds the value. Unit ids are stored once as text in
 * `uids`, and the history rows refer to them by integer key.
 */
#include "sorvik/practice_deltas.h"

#include <string>

#include "sqlite/store_connection.h"
#include "sqlite/unit_history.h"

namespace sorvik {

namespace {

// Each pair is a statement and the one that reverts it. `uids` comes first because practice_deltas
// references it.
constexpr sqlite::MigrationStep kSteps[] = {
    {"CREATE TABLE uids(unit_uid INTEGER PRIMARY KEY, unit_id TEXT NOT NULL UNIQUE);",
     "DROP TABLE uids;"},
    {"CREATE TABLE practice_deltas(\n"
     "                id INTEGER PRIMARY KEY,\n"
     "                unit_uid INTEGER NOT NULL REFERENCES uids(unit_uid),\n"
     "                delta REAL, timestamp INTEGER);",
     "DROP TABLE practice_deltas"},
    {"CREATE INDEX deltas_trials ON practice_deltas (unit_uid, timestamp);",
     "DROP INDEX deltas_trials"},
};

// $1 is a named parameter to SQLite and gets the next free number, so it and ?2 bind in order.
// insert_uid must precede insert_row, whose key lookup would otherwise give NULL and break NOT
// NULL. trim_unit keeps rows by timestamp: for 30, 20, 20, 10 and a limit of 2, the kept times are
// 30 and 20, so three rows stay.
constexpr sqlite::UnitHistorySql kSql{
    .select_recent =
        "SELECT delta, timestamp from practice_deltas WHERE unit_uid = (\n"
        "                SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
        "                ORDER BY timestamp DESC LIMIT ?2;",
    .rows_context = "failed to retrieve deltas from practice deltas DB",
    .insert_uid = "INSERT OR IGNORE INTO uids(unit_id) VALUES ($1);",
    .insert_row =
        "INSERT INTO practice_deltas (unit_uid, delta, timestamp) VALUES (\n"
        "                (SELECT unit_uid FROM uids WHERE unit_id = $1), $2, $3);",
    .select_uids = "SELECT unit_uid from uids",
    .trim_unit =
        "DELETE FROM practice_deltas WHERE unit_uid = $1 AND timestamp NOT IN (\n"
        "                    SELECT timestamp FROM practice_deltas WHERE unit_uid = $1\n"
        "                    ORDER BY timestamp DESC LIMIT ?2);",
    // Matches the prefix literally and case-exactly (LIKE would treat "_" and "%" as wildcards
    // and fold ASCII case).
    .select_prefix_uids = "SELECT unit_uid FROM uids WHERE substr(unit_id, 1, length($1)) = $1;",
    .delete_unit = "DELETE FROM practice_deltas WHERE unit_uid = $1;",
    .uids_context = "failed to retrieve UIDs from practice deltas DB",
};

}  // namespace

struct PracticeDeltasStore::Impl {
  std::unique_ptr<sqlite::StoreConnection> conn;
};

PracticeDeltasStore::PracticeDeltasStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PracticeDeltasStore::PracticeDeltasStore(PracticeDeltasStore&&) noexcept = default;
PracticeDeltasStore& PracticeDeltasStore::operator=(PracticeDeltasStore&&) noexcept = default;
PracticeDeltasStore::~PracticeDeltasStore() = default;

Result<PracticeDeltasStore> PracticeDeltasStore::open(const std::filesystem::path& path) {
  auto conn = sqlite::open_store(path, kSteps, "failed to initialize practice deltas DB");
  if (!conn) return fail(std::move(conn.error()));
  return PracticeDeltasStore(std::make_unique<Impl>(Impl{std::move(*conn)}));
}

std::expected<std::vector<ScoreDelta>, PracticeDeltasError> PracticeDeltasStore::get_deltas(
    UnitId unit_id, std::uint32_t count) const {
  auto conn = impl_->conn->lock();
  auto rows = sqlite::read_history(*conn, kSql, unit_id, count);
  if (!rows) {
    return std::unexpected(PracticeDeltasError::get_deltas(unit_id, std::move(rows.error())));
  }
  std::vector<ScoreDelta> deltas;
  deltas.reserve(rows->size());
  // The rows carry value and time; the id is put back from the argument. A unit without rows gives
  // an empty list.
  for (const auto& row : *rows) deltas.push_back({unit_id, row.value, row.timestamp});
  return deltas;
}

std::expected<void, PracticeDeltasError> PracticeDeltasStore::record_deltas(
    std::span<const ScoreDelta> deltas) {
  auto conn = impl_->conn->lock();
  // The member pointer selects the field that goes into the value column.
  auto ok = sqlite::record_history(*conn, kSql, deltas, &ScoreDelta::delta);
  if (!ok) return std::unexpected(PracticeDeltasError::record_delta(std::move(ok.error())));
  return {};
}

std::expected<void, PracticeDeltasError> PracticeDeltasStore::trim_deltas(std::uint32_t count) {
  auto conn = impl_->conn->lock();
  // The limit applies to each unit separately, not to the table as a whole.
  auto ok = sqlite::trim_history(*conn, kSql, count);
  if (!ok) return std::unexpected(PracticeDeltasError::trim_deltas(std::move(ok.error())));
  return {};
}

std::expected<void, PracticeDeltasError> PracticeDeltasStore::remove_deltas_with_prefix(
    std::string_view prefix) {
  auto conn = impl_->conn->lock();
  // The match is on plain text: `ab` takes in `ab` and `abc` but not `Ab`. The delete statement
  // leaves the keys in `uids`.
  auto ok = sqlite::remove_history_with_prefix(*conn, kSql, prefix);
  if (!ok) {
    return std::unexpected(
        PracticeDeltasError::remove_prefix(std::string(prefix), std::move(ok.error())));
  }
  return {};
}

}  // namespace sorvik
