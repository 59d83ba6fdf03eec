/*
 * Keeps a set of unit ids in a SQLite table. Opening passes the schema steps to open_store and
 * puts the resulting connection in Impl. Each later operation holds the connection's lock until it
 * returns, runs one statement and wraps a failure in the ReviewListError for that operation.
 */
#include "sorvik/review_list.h"

#include "sqlite/rows.h"
#include "sqlite/store_connection.h"

namespace sorvik {

namespace {

// Each step pairs its SQL with the SQL that undoes it. The order matters, since the index needs
// the table.
constexpr sqlite::MigrationStep kSteps[] = {
    {"CREATE TABLE review_list(unit_id TEXT NOT NULL UNIQUE);", "DROP TABLE review_list"},
    {"CREATE INDEX unit_id_index ON review_list (unit_id);", "DROP INDEX unit_id_index"},
};

// Runs `sql` with the id's text.
Result<void> execute_with_id(sqlite::Connection& conn, std::string_view sql, UnitId unit_id) {
  auto statement = conn.prepare_cached(sql);
  if (!statement) return fail(std::move(statement.error()));
  return (*statement)->execute(unit_id.text());
}

}  // namespace

struct ReviewListStore::Impl {
  std::unique_ptr<sqlite::StoreConnection> conn;
};

ReviewListStore::ReviewListStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// A moved-from store has a null impl_, so it may only be destroyed or assigned to.
ReviewListStore::ReviewListStore(ReviewListStore&&) noexcept = default;
ReviewListStore& ReviewListStore::operator=(ReviewListStore&&) noexcept = default;
ReviewListStore::~ReviewListStore() = default;

Result<ReviewListStore> ReviewListStore::open(const std::filesystem::path& path) {
  auto conn = sqlite::open_store(path, kSteps, "failed to initialize review list DB");
  if (!conn) return fail(std::move(conn.error()));
  return ReviewListStore(std::make_unique<Impl>(Impl{std::move(*conn)}));
}

std::expected<void, ReviewListError> ReviewListStore::add_to_review_list(UnitId unit_id) {
  auto conn = impl_->conn->lock();
  // The UNIQUE column makes a repeated id a conflict that is ignored, so adding twice succeeds and
  // leaves one row.
  auto ok =
      execute_with_id(*conn, "INSERT OR IGNORE INTO review_list (unit_id) VALUES (?1)", unit_id);
  if (!ok) return std::unexpected(ReviewListError::add_unit(unit_id, std::move(ok.error())));
  return {};
}

std::expected<void, ReviewListError> ReviewListStore::remove_from_review_list(UnitId unit_id) {
  auto conn = impl_->conn->lock();
  // An id that is not listed matches no row, which still counts as success.
  auto ok = execute_with_id(*conn, "DELETE FROM review_list WHERE unit_id = $1", unit_id);
  if (!ok) return std::unexpected(ReviewListError::remove_unit(unit_id, std::move(ok.error())));
  return {};
}

std::expected<std::vector<UnitId>, ReviewListError> ReviewListStore::get_review_list_entries()
    const {
  auto conn = impl_->conn->lock();
  // Without ORDER BY the order of the ids is unspecified.
  auto entries = sqlite::collect_unit_ids(*conn, "SELECT unit_id from review_list;");
  if (!entries) return std::unexpected(ReviewListError::get_entries(std::move(entries.error())));
  return std::move(*entries);
}

}  // namespace sorvik
