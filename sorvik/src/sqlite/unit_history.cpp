/*
 * Reads, trims and deletes per-unit history rows through SQL texts supplied by the caller.
 * Trimming and prefix removal share one path: collect the matching keys, run one delete per key,
 * then vacuum. The keys are read in full and their query ended before the first delete. VACUUM
 * cannot run inside a transaction, so callers of those two must not have one open.
 */
#include "sqlite/unit_history.h"

#include "sqlite/rows.h"

namespace sorvik::sqlite {

namespace {

// Collects the keys `select` yields for `values`.
template <class... Values>
Result<std::vector<std::int64_t>> collect_keys(Connection& conn, std::string_view select,
                                               std::string_view context, const Values&... values) {
  auto query = conn.prepare_cached(select);
  if (!query) return fail(std::move(query.error()));
  if (auto bound = (*query)->bind(values...); !bound) return fail(std::move(bound.error()));
  return collect_rows(**query, read_key, context);
}

// Runs `delete_sql` with each key and `extra...`, then "VACUUM;".
template <class... Extra>
Result<void> delete_per_key_and_vacuum(Connection& conn, std::string_view delete_sql,
                                       const std::vector<std::int64_t>& keys,
                                       const Extra&... extra) {
  for (std::int64_t key : keys) {
    // Each pass returns the statement to the cache at its end and the next takes it out again, so
    // many keys normally cost one prepare.
    auto remove = conn.prepare_cached(delete_sql);
    if (!remove) return fail(std::move(remove.error()));
    // The key binds first and the extras follow: keys 3 and 7 with count 20 run as (3, 20) and (7,
    // 20).
    if (auto ok = (*remove)->execute(key, extra...); !ok) return ok;
  }
  return conn.execute_batch("VACUUM;");
}

}  // namespace

Result<std::vector<HistoryRow>> read_history(Connection& conn, const UnitHistorySql& sql,
                                             UnitId unit, std::uint32_t count) {
  auto query = conn.prepare_cached(sql.select_recent);
  if (!query) return fail(std::move(query.error()));
  // The 32-bit count is widened to 64 bits on binding, so a large one cannot turn negative.
  if (auto bound = (*query)->bind(unit.text(), count); !bound) {
    return fail(std::move(bound.error()));
  }
  return collect_rows(
      **query,
      [](Statement& row) -> Result<HistoryRow> {
        auto value = row.read_f32(0);
        if (!value) return fail(std::move(value.error()));
        auto timestamp = row.read_i64(1);
        if (!timestamp) return fail(std::move(timestamp.error()));
        return HistoryRow{*value, *timestamp};
      },
      sql.rows_context);
}

Result<void> trim_history(Connection& conn, const UnitHistorySql& sql, std::uint32_t count) {
  auto keys = collect_keys(conn, sql.select_uids, sql.uids_context);
  if (!keys) return fail(std::move(keys.error()));
  return delete_per_key_and_vacuum(conn, sql.trim_unit, *keys, count);
}

Result<void> remove_history_with_prefix(Connection& conn, const UnitHistorySql& sql,
                                        std::string_view prefix) {
  auto keys = collect_keys(conn, sql.select_prefix_uids, sql.uids_context, prefix);
  if (!keys) return fail(std::move(keys.error()));
  // No extras here, so delete_unit must take exactly one parameter or the bind fails.
  return delete_per_key_and_vacuum(conn, sql.delete_unit, *keys);
}

}  // namespace sorvik::sqlite
