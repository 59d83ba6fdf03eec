/*
 * Keeps the graded trials of exercises in an SQLite database, one row per trial with its score and
 * time. Reading gives the newest trials first, recording adds rows, and trimming and prefix
 * removal delete them. The shared history helpers do the work on a locked connection with the
 * statements in kSql; the methods convert between rows and ExerciseTrial and wrap errors. A store
 * comes from open, which hands over the schema steps before any of these statements can run.
 */
#include "sorvik/practice_stats.h"

#include <string>

#include "sqlite/store_connection.h"
#include "sqlite/unit_history.h"

namespace sorvik {

namespace {

// The fifth step drops the index the fourth creates and needs it to have run, as DROP INDEX fails
// on a missing index. The `trials` index that follows also serves lookups by unit_uid alone, its
// leading column.
constexpr sqlite::MigrationStep kSteps[] = {
    {"CREATE TABLE uids(unit_uid INTEGER PRIMARY KEY, unit_id TEXT NOT NULL UNIQUE);",
     "DROP TABLE uids;"},
    {"CREATE TABLE practice_stats(\n"
     "                id INTEGER PRIMARY KEY,\n"
     "                unit_uid INTEGER NOT NULL REFERENCES uids(unit_uid),\n"
     "                score REAL, timestamp INTEGER);",
     "DROP TABLE practice_stats"},
    {"CREATE INDEX unit_ids ON uids (unit_id);", "DROP INDEX unit_ids"},
    {"CREATE INDEX unit_scores ON practice_stats (unit_uid);", "DROP INDEX unit_scores"},
    {"DROP INDEX unit_scores", "CREATE INDEX unit_scores ON practice_stats (unit_uid);"},
    {"CREATE INDEX trials ON practice_stats (unit_uid, timestamp);", "DROP INDEX trials"},
};

// select_recent and trim_unit both sort by timestamp descending, so trimming removes what reading
// would return last. A limit of 0 leaves the inner list empty, and NOT IN an empty list is true
// for each row, so the unit's whole history goes. Rows sharing a kept timestamp all stay.
constexpr sqlite::UnitHistorySql kSql{
    .select_recent =
        "SELECT score, timestamp from practice_stats WHERE unit_uid = (\n"
        "                SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
        "                ORDER BY timestamp DESC LIMIT ?2;",
    .rows_context = "failed to retrieve scores from practice stats DB",
    .insert_uid = "INSERT OR IGNORE INTO uids(unit_id) VALUES ($1);",
    .insert_row =
        "INSERT INTO practice_stats (unit_uid, score, timestamp) VALUES (\n"
        "                (SELECT unit_uid FROM uids WHERE unit_id = $1), $2, $3);",
    .select_uids = "SELECT unit_uid from uids",
    .trim_unit =
        "DELETE FROM practice_stats WHERE unit_uid = $1 AND timestamp NOT IN (\n"
        "                    SELECT timestamp FROM practice_stats WHERE unit_uid = $1\n"
        "                    ORDER BY timestamp DESC LIMIT ?2);",
    // Matches the prefix literally and case-exactly (LIKE would treat "_" and "%" as wildcards
    // and fold ASCII case).
    .select_prefix_uids = "SELECT unit_uid FROM uids WHERE substr(unit_id, 1, length($1)) = $1;",
    .delete_unit = "DELETE FROM practice_stats WHERE unit_uid = $1;",
    .uids_context = "failed to retrieve UIDs from practice stats DB",
};

}  // namespace

struct PracticeStatsStore::Impl {
  std::unique_ptr<sqlite::StoreConnection> conn;
};

PracticeStatsStore::PracticeStatsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined where Impl is complete, which unique_ptr needs to destroy it.
PracticeStatsStore::PracticeStatsStore(PracticeStatsStore&&) noexcept = default;
PracticeStatsStore& PracticeStatsStore::operator=(PracticeStatsStore&&) noexcept = default;
PracticeStatsStore::~PracticeStatsStore() = default;

Result<PracticeStatsStore> PracticeStatsStore::open(const std::filesystem::path& path) {
  auto conn = sqlite::open_store(path, kSteps, "failed to initialize practice stats DB");
  if (!conn) return fail(std::move(conn.error()));
  return PracticeStatsStore(std::make_unique<Impl>(Impl{std::move(*conn)}));
}

std::expected<std::vector<ExerciseTrial>, PracticeStatsError> PracticeStatsStore::get_scores(
    UnitId unit_id, std::uint32_t count) const {
  // The lock is held to the end of the method, as it is in the other operations.
  auto conn = impl_->conn->lock();
  auto rows = sqlite::read_history(*conn, kSql, unit_id, count);
  if (!rows)
    return std::unexpected(PracticeStatsError::get_scores(unit_id, std::move(rows.error())));
  std::vector<ExerciseTrial> trials;
  trials.reserve(rows->size());
  for (const auto& row : *rows) trials.push_back({unit_id, row.value, row.timestamp});
  return trials;
}

std::expected<void, PracticeStatsError> PracticeStatsStore::record_exercise_score(
    std::span<const ExerciseTrial> trials) {
  auto conn = impl_->conn->lock();
  // Takes the value from `score`; an id seen for the first time gets its `uids` key through
  // insert_uid.
  auto ok = sqlite::record_history(*conn, kSql, trials, &ExerciseTrial::score);
  if (!ok) return std::unexpected(PracticeStatsError::record_score(std::move(ok.error())));
  return {};
}

std::expected<void, PracticeStatsError> PracticeStatsStore::trim_scores(std::uint32_t count) {
  auto conn = impl_->conn->lock();
  auto ok = sqlite::trim_history(*conn, kSql, count);
  if (!ok) return std::unexpected(PracticeStatsError::trim_scores(std::move(ok.error())));
  return {};
}

std::expected<void, PracticeStatsError> PracticeStatsStore::remove_scores_with_prefix(
    std::string_view prefix) {
  auto conn = impl_->conn->lock();
  // Deletes trials by key and leaves the ids in `uids`, so a later trial for the same id reuses
  // its key.
  auto ok = sqlite::remove_history_with_prefix(*conn, kSql, prefix);
  if (!ok) {
    return std::unexpected(
        PracticeStatsError::remove_prefix(std::string(prefix), std::move(ok.error())));
  }
  return {};
}

}  // namespace sorvik
