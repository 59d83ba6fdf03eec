/*
 * Opens a store's database file, fixes its connection settings and migrates its schema before the
 * caller receives it. The work runs in that order, and a failure drops the connection built so
 * far, which closes it.
 */
#include "sqlite/store_connection.h"

#include <string>

namespace sorvik::sqlite {

namespace {

constexpr int kOpenFlags =
    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
constexpr int kBusyTimeoutMs = 5000;

// Sets a pragma and steps through whatever rows it answers with.
Result<void> set_pragma(Connection& conn, const std::string& sql) {
  auto statement = conn.prepare(sql);
  if (!statement) return fail(std::move(statement.error()));
  return statement->run();
}

}  // namespace

Result<Connection> open_store_connection(const std::filesystem::path& path) {
  const std::string& text = path.native();
  // SQLite receives a C string that ends at the first NUL, so a longer path would silently open a
  // different file.
  if (text.find('\0') != std::string::npos) {
    return fail("database path " + path.string() + " holds a NUL byte");
  }
  auto conn = Connection::open(text, kOpenFlags);
  if (!conn) return conn;
  if (auto ok = conn->set_busy_timeout(kBusyTimeoutMs); !ok) return fail(std::move(ok.error()));
  // In WAL mode NORMAL keeps the file consistent across a power cut (OFF does not).
  if (auto ok = set_pragma(*conn, "PRAGMA journal_mode = 'WAL'"); !ok) {
    return fail(std::move(ok.error()));
  }
  if (auto ok = set_pragma(*conn, "PRAGMA synchronous = 'NORMAL'"); !ok) {
    return fail(std::move(ok.error()));
  }
  return conn;
}

Result<std::unique_ptr<StoreConnection>> open_store(const std::filesystem::path& path,
                                                    std::span<const MigrationStep> steps,
                                                    std::string_view migration_context) {
  auto conn = open_store_connection(path);
  if (!conn) return fail(std::move(conn.error()));
  auto store = std::make_unique<StoreConnection>(std::move(*conn));
  // The temporary lock lives until the end of this statement, so the mutex is held for the whole
  // migration and free again before the store is returned.
  auto migrated = migrate(*store->lock(), steps);
  if (!migrated) {
    Error error = std::move(migrated.error());
    if (!migration_context.empty())
      error = std::move(error).context(std::string(migration_context));
    return fail(std::move(error));
  }
  return store;
}

}  // namespace sorvik::sqlite
