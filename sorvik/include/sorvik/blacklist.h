// BlacklistStore: the units the scheduler leaves out (the user's mastered units), kept in
// blacklist.db and answered from memory.
//
// At open every stored id is loaded into a membership map; is_blacklisted never touches the
// file and records ids it has not seen as not blacklisted. Shared between components as
// Shared<BlacklistStore>: is_blacklisted and get_blacklist_entries need the read side, adding and
// removing the write side. Inside, an operation takes the connection mutex first and the map's
// own reader-writer lock inside it; is_blacklisted takes only the map lock.
//
//   auto store = BlacklistStore::open(folder / "blacklist.db");
//   auto blacklist = std::make_shared<Shared<BlacklistStore>>(std::move(*store));
//   bool skip = blacklist->read()->is_blacklisted(id).value_or(false);
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "sorvik/engine_errors.h"
#include "sorvik/error.h"
#include "sorvik/unit_id.h"

namespace sorvik {

class BlacklistStore {
 public:
  // Opens (creating when missing) and migrates the file, then loads every stored id. A failed
  // load is returned as the GetEntries error.
  static Result<BlacklistStore> open(const std::filesystem::path& path);

  BlacklistStore(BlacklistStore&&) noexcept;
  BlacklistStore& operator=(BlacklistStore&&) noexcept;
  ~BlacklistStore();

  // Inserts the id; an id already known as blacklisted runs no statement.
  std::expected<void, BlacklistError> add_to_blacklist(UnitId unit_id);
  // Deletes the id (deleting nothing succeeds).
  std::expected<void, BlacklistError> remove_from_blacklist(UnitId unit_id);
  // Deletes every id that begins with `prefix`, matched byte for byte, then vacuums. A failure
  // keeps the deletions made before it.
  std::expected<void, BlacklistError> remove_prefix_from_blacklist(std::string_view prefix);
  // From memory only; never fails.
  std::expected<bool, BlacklistError> is_blacklisted(UnitId unit_id) const;
  // The ids in the file, in SQLite's order.
  std::expected<std::vector<UnitId>, BlacklistError> get_blacklist_entries() const;

 private:
  struct Impl;
  explicit BlacklistStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sorvik
