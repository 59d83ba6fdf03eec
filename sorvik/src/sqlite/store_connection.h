// The connection every practice store owns: opened with the stores' fixed options and pragmas and
// kept behind a mutex that each store operation holds from its first statement to its last.
//
//   auto conn = open_store_connection(path);
//   StoreConnection store_conn(std::move(*conn));
//   auto locked = store_conn.lock();
//   locked->prepare_cached("...");
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "sorvik/error.h"
#include "sqlite/connection.h"
#include "sqlite/migration.h"

namespace sorvik::sqlite {

// Opens `path` read-write, creating it when missing, URI names allowed, SQLite's own mutex off,
// busy timeout 5000 ms, then sets journal_mode 'WAL' and synchronous 'NORMAL'. On a failure the
// connection is closed and SQLite's error returned.
Result<Connection> open_store_connection(const std::filesystem::path& path);

class StoreConnection {
 public:
  explicit StoreConnection(Connection conn) : conn_(std::move(conn)) {}

  // Exclusive use of the connection for as long as the returned lock lives.
  class Locked {
   public:
    explicit Locked(StoreConnection& owner) : lock_(owner.mutex_), conn_(&owner.conn_) {}
    Connection* operator->() const { return conn_; }
    Connection& operator*() const { return *conn_; }

   private:
    std::unique_lock<std::mutex> lock_;
    Connection* conn_;
  };

  Locked lock() { return Locked(*this); }

 private:
  std::mutex mutex_;
  Connection conn_;
};

// A store's opening: open_store_connection (its error unchanged), then the migration facility
// over `steps` under the connection's lock. A migration failure carries `migration_context` on
// top (nothing when it is empty) and the connection is closed.
Result<std::unique_ptr<StoreConnection>> open_store(const std::filesystem::path& path,
                                                    std::span<const MigrationStep> steps,
                                                    std::string_view migration_context);

}  // namespace sorvik::sqlite
