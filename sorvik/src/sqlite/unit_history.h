// The shared shape of the practice stats and practice deltas files: a `uids` table mapping unit
// ids to integer keys, and one table of (value, timestamp) rows per key. Each function runs on a
// connection its caller has locked; the SQL texts come from the store.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sorvik/error.h"
#include "sorvik/unit_id.h"
#include "sqlite/connection.h"

namespace sorvik::sqlite {

struct UnitHistorySql {
  std::string_view select_recent;       // $1 unit id, ?2 count -> value, timestamp (newest first)
  std::string_view rows_context;        // on a failing row of select_recent
  std::string_view insert_uid;          // $1 unit id
  std::string_view insert_row;          // $1 unit id, $2 value, $3 timestamp
  std::string_view select_uids;         // -> unit_uid, every key
  std::string_view trim_unit;           // $1 key, ?2 count
  std::string_view select_prefix_uids;  // $1 prefix -> unit_uid
  std::string_view delete_unit;         // $1 key
  std::string_view uids_context;        // on a failing row of select_uids or select_prefix_uids
};

struct HistoryRow {
  float value;
  std::int64_t timestamp;
};

// The newest `count` rows of `unit`. Failing to prepare or bind is returned unchanged; failing
// rows carry the rows context.
Result<std::vector<HistoryRow>> read_history(Connection& conn, const UnitHistorySql& sql,
                                             UnitId unit, std::uint32_t count);

// Writes every record, a uid row first where the unit has none, in one transaction: all of them
// or, on the first failure, none.
template <class Record>
Result<void> record_history(Connection& conn, const UnitHistorySql& sql,
                            std::span<const Record> records, float Record::*value) {
  auto tx = conn.begin();
  if (!tx) return fail(std::move(tx.error()));
  auto insert_uid = conn.prepare_cached(sql.insert_uid);
  if (!insert_uid) return fail(std::move(insert_uid.error()));
  auto insert_row = conn.prepare_cached(sql.insert_row);
  if (!insert_row) return fail(std::move(insert_row.error()));
  for (const Record& record : records) {
    if (auto ok = (*insert_uid)->execute(record.unit_id.text()); !ok) return ok;
    if (auto ok = (*insert_row)
                      ->execute(record.unit_id.text(), static_cast<double>(record.*value),
                                record.timestamp);
        !ok) {
      return ok;
    }
  }
  return tx->commit();
}

// Per key, deletes the rows whose timestamp is not among the key's `count` newest, each deletion
// committing by itself, then vacuums. The first failure stops it; earlier deletions stay.
Result<void> trim_history(Connection& conn, const UnitHistorySql& sql, std::uint32_t count);

// Deletes every row of the units whose id begins with `prefix` (byte for byte), then vacuums.
// The uid rows stay. The first failure stops it; earlier deletions stay.
Result<void> remove_history_with_prefix(Connection& conn, const UnitHistorySql& sql,
                                        std::string_view prefix);

}  // namespace sorvik::sqlite
