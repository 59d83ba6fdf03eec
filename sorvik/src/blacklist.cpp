#include "sorvik/blacklist.h"

#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "sorvik/shared_lock.h"
#include "sqlite/rows.h"
#include "sqlite/store_connection.h"

namespace sorvik {

namespace {

constexpr sqlite::MigrationStep kSteps[] = {
    {"CREATE TABLE blacklist(unit_id TEXT NOT NULL UNIQUE);", "DROP TABLE blacklist"},
    {"CREATE INDEX unit_id_index ON blacklist (unit_id);", "DROP INDEX unit_id_index"},
};

constexpr std::string_view kInsert = "INSERT INTO blacklist (unit_id) VALUES (?1)";
constexpr std::string_view kDelete = "DELETE FROM blacklist WHERE unit_id = $1";
// Matches the prefix literally and case-exactly (LIKE would treat "_" and "%" as wildcards and
// fold ASCII case).
constexpr std::string_view kSelectPrefix =
    "SELECT unit_id from blacklist WHERE substr(unit_id, 1, length($1)) = $1;";
constexpr std::string_view kSelectAll = "SELECT unit_id from blacklist;";

}  // namespace

struct BlacklistStore::Impl {
  // Every id in the file (true) and every id asked for or removed since the open (false).
  // Never shrinks. Guarded by map_lock, which is taken inside the connection mutex.
  std::unordered_map<UnitId, bool> membership;
  RwLock map_lock;
  std::unique_ptr<sqlite::StoreConnection> conn;

  void set_flag(UnitId unit_id, bool flag) {
    std::unique_lock lock(map_lock);
    membership[unit_id] = flag;
  }

  // The id's flag; an id not yet in the map is recorded as false. Never holds the read and the
  // write side at once.
  bool lookup_or_insert_false(UnitId unit_id) {
    {
      std::shared_lock lock(map_lock);
      auto it = membership.find(unit_id);
      if (it != membership.end()) return it->second;
    }
    std::unique_lock lock(map_lock);
    return membership.try_emplace(unit_id, false).first->second;
  }
};

BlacklistStore::BlacklistStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
BlacklistStore::BlacklistStore(BlacklistStore&&) noexcept = default;
BlacklistStore& BlacklistStore::operator=(BlacklistStore&&) noexcept = default;
BlacklistStore::~BlacklistStore() = default;

Result<BlacklistStore> BlacklistStore::open(const std::filesystem::path& path) {
  auto conn = sqlite::open_store(path, kSteps, {});
  if (!conn) return fail(std::move(conn.error()));
  BlacklistStore store(std::make_unique<Impl>());
  store.impl_->conn = std::move(*conn);
  auto entries = store.get_blacklist_entries();
  if (!entries) return fail(Error::from_kind(std::move(entries.error())));
  for (UnitId unit_id : *entries) store.impl_->set_flag(unit_id, true);
  return store;
}

std::expected<void, BlacklistError> BlacklistStore::add_to_blacklist(UnitId unit_id) {
  if (impl_->lookup_or_insert_false(unit_id)) return {};
  auto conn = impl_->conn->lock();
  auto insert = conn->prepare_cached(kInsert);
  auto ok = insert ? (*insert)->execute(unit_id.text()) : fail(std::move(insert.error()));
  if (!ok) return std::unexpected(BlacklistError::add_unit(unit_id, std::move(ok.error())));
  impl_->set_flag(unit_id, true);
  return {};
}

std::expected<void, BlacklistError> BlacklistStore::remove_from_blacklist(UnitId unit_id) {
  auto conn = impl_->conn->lock();
  auto remove = conn->prepare_cached(kDelete);
  auto ok = remove ? (*remove)->execute(unit_id.text()) : fail(std::move(remove.error()));
  if (!ok) return std::unexpected(BlacklistError::remove_unit(unit_id, std::move(ok.error())));
  impl_->set_flag(unit_id, false);
  return {};
}

std::expected<void, BlacklistError> BlacklistStore::remove_prefix_from_blacklist(
    std::string_view prefix) {
  auto failed = [prefix](Error cause) {
    return std::unexpected(BlacklistError::remove_prefix(std::string(prefix), std::move(cause)));
  };
  auto conn = impl_->conn->lock();
  auto remove = conn->prepare_cached(kDelete);
  if (!remove) return failed(std::move(remove.error()));

  std::unique_lock map(impl_->map_lock);
  // Every matching id is read before the first delete: what a query visits while its own table
  // changes beneath it is undefined.
  auto matching = sqlite::collect_unit_ids(*conn, kSelectPrefix, prefix);
  if (!matching) return failed(std::move(matching.error()));
  for (UnitId unit_id : *matching) {
    if (auto ok = (*remove)->execute(unit_id.text()); !ok) return failed(std::move(ok.error()));
    impl_->membership[unit_id] = false;
  }
  if (auto ok = conn->execute_batch("VACUUM;"); !ok) return failed(std::move(ok.error()));
  return {};
}

std::expected<bool, BlacklistError> BlacklistStore::is_blacklisted(UnitId unit_id) const {
  return impl_->lookup_or_insert_false(unit_id);
}

std::expected<std::vector<UnitId>, BlacklistError> BlacklistStore::get_blacklist_entries() const {
  auto conn = impl_->conn->lock();
  auto entries = sqlite::collect_unit_ids(*conn, kSelectAll);
  if (!entries) return std::unexpected(BlacklistError::get_entries(std::move(entries.error())));
  return std::move(*entries);
}

}  // namespace sorvik
