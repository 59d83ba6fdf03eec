/*
 * Wraps SQLite connections, statements and transactions in owners that release them on destruction
 * and turn result codes into Error values. A cached statement is taken out of the connection's
 * cache, bound, stepped, and put back cleared when its handle dies. Cache and database handle sit
 * together in a heap-allocated State, so the cache pointers held by loaned statements survive a
 * move of the Connection. Statements and transactions borrow the raw database handle without
 * owning it.
 */
#include "sqlite/connection.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace sorvik::sqlite {

Error error_of(sqlite3* db, int code) {
  // The connection's message describes its latest call, so it is used only when that call's code
  // matches; otherwise the generic text for the code stands in.
  if (db != nullptr && sqlite3_errcode(db) == code) return Error(sqlite3_errmsg(db));
  return Error(sqlite3_errstr(code));
}

// --- Statement ---

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held so far is finalized before its pointer is overwritten, or it would leak;
    // finalizing null does nothing.
    sqlite3_finalize(stmt_);
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Result<void> Statement::check_bind_count(int count) {
  // SQLite refuses to bind to a statement that is mid-run, and a reset alone keeps the old
  // bindings, so both calls come first.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  const int wanted = sqlite3_bind_parameter_count(stmt_);
  if (count != wanted) {
    return fail("wrong number of parameters: the statement takes " + std::to_string(wanted) + ", " +
                std::to_string(count) + " given");
  }
  return {};
}

Result<void> Statement::bind_value(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) return fail(error_of(db_, rc));
  return {};
}

Result<void> Statement::bind_value(int index, double value) {
  const int rc = sqlite3_bind_double(stmt_, index, value);
  if (rc != SQLITE_OK) return fail(error_of(db_, rc));
  return {};
}

Result<void> Statement::bind_value(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the viewed text need not outlive this
  // call.
  const int rc =
      sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) return fail(error_of(db_, rc));
  return {};
}

Result<bool> Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The error is captured before the reset, because its text belongs to the connection and later
  // calls can replace it.
  Error error = error_of(db_, rc);
  sqlite3_reset(stmt_);
  return fail(std::move(error));
}

Result<void> Statement::run() {
  for (;;) {
    auto row = step();
    if (!row) return fail(std::move(row.error()));
    if (!*row) break;
  }
  sqlite3_reset(stmt_);
  return {};
}

void Statement::reset() { sqlite3_reset(stmt_); }

void Statement::clear() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

Result<int> Statement::column_of(int index, std::initializer_list<int> accepted,
                                 std::string_view wanted) const {
  if (index < 0 || index >= sqlite3_column_count(stmt_)) {
    return fail("column index " + std::to_string(index) + " out of range");
  }
  const int type = sqlite3_column_type(stmt_, index);
  if (std::find(accepted.begin(), accepted.end(), type) != accepted.end()) return type;
  // Positions follow SQLite's type codes 1 to 5, so a NULL (5) read as text at index 0 reports
  // "invalid column type NULL at index 0, expected TEXT".
  static constexpr const char* kTypeNames[] = {"", "INTEGER", "REAL", "TEXT", "BLOB", "NULL"};
  const char* name = type >= 1 && type <= 5 ? kTypeNames[type] : "unknown";
  return fail("invalid column type " + std::string(name) + " at index " + std::to_string(index) +
              ", expected " + std::string(wanted));
}

Result<float> Statement::read_f32(int index) const {
  auto value = read_f64(index);
  if (!value) return fail(std::move(value.error()));
  return static_cast<float>(*value);
}

Result<double> Statement::read_f64(int index) const {
  auto type = column_of(index, {SQLITE_INTEGER, SQLITE_FLOAT}, "INTEGER or REAL");
  if (!type) return fail(std::move(type.error()));
  if (*type == SQLITE_INTEGER) return static_cast<double>(sqlite3_column_int64(stmt_, index));
  return sqlite3_column_double(stmt_, index);
}

Result<std::int64_t> Statement::read_i64(int index) const {
  auto type = column_of(index, {SQLITE_INTEGER}, "INTEGER");
  if (!type) return fail(std::move(type.error()));
  return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
}

Result<std::string> Statement::read_text(int index) const {
  auto type = column_of(index, {SQLITE_TEXT}, "TEXT");
  if (!type) return fail(std::move(type.error()));
  // The text is fetched before its byte count, since fetching may convert the value to UTF-8 and
  // change its length. The type is already known to be TEXT, so a null pointer means memory ran
  // out.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  if (text == nullptr) return fail(error_of(db_, SQLITE_NOMEM));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
}

// --- StatementCache ---

Statement StatementCache::take(std::string_view sql) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [sql](const auto& entry) { return entry.first == sql; });
  if (it == entries_.end()) return {};
  Statement statement = std::move(it->second);
  // Removing the entry keeps a statement in one pair of hands; the cache sees it again only
  // through put().
  entries_.erase(it);
  return statement;
}

void StatementCache::put(std::string sql, Statement statement) {
  if (capacity_ == 0) return;
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&sql](const auto& entry) { return entry.first == sql; });
  if (it != entries_.end()) entries_.erase(it);  // a twin prepared while this one was on loan
  // The twin is gone by now, so replacing one in a full cache of 16 finds 15 entries and evicts
  // nothing; otherwise the front entry, returned longest ago, makes room.
  if (entries_.size() == capacity_) entries_.erase(entries_.begin());
  entries_.emplace_back(std::move(sql), std::move(statement));
}

CachedStatement::~CachedStatement() {
  if (cache_ == nullptr || statement_.empty()) return;
  // Clearing ends an unfinished read, which could otherwise keep a lock on the database while the
  // statement rests in the cache.
  statement_.clear();
  cache_->put(std::move(sql_), std::move(statement_));
}

// --- Transaction ---

Transaction::~Transaction() {
  // SQLite may already have rolled back on its own (for example after RAISE(ROLLBACK) or a full
  // disk); only an open transaction is rolled back here.
  if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

Result<void> Transaction::commit() {
  const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(error_of(db_, rc));
  // Only a successful commit disarms the destructor; after a failed one, such as on a busy
  // database, the transaction may still be open and gets rolled back.
  db_ = nullptr;
  return {};
}

// --- Connection ---

struct Connection::State {
  explicit State(sqlite3* handle) : db(handle) {}
  ~State() {
    cache = StatementCache(0);  // statements go before the connection
    sqlite3_close_v2(db);
  }
  sqlite3* db;
  StatementCache cache{kStatementCacheCapacity};
};

Connection::Connection(std::unique_ptr<State> state) : state_(std::move(state)) {}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

Result<Connection> Connection::open(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; the message is read from it
    // first, and then it still has to be closed.
    Error error = error_of(db, rc);
    sqlite3_close_v2(db);
    return fail(std::move(error));
  }
  return Connection(std::make_unique<State>(db));
}

sqlite3* Connection::handle() const { return state_->db; }

std::size_t Connection::cached_statements() const { return state_->cache.size(); }

Result<void> Connection::set_busy_timeout(int milliseconds) {
  const int rc = sqlite3_busy_timeout(state_->db, milliseconds);
  if (rc != SQLITE_OK) return fail(error_of(state_->db, rc));
  return {};
}

Result<void> Connection::execute_batch(const std::string& sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(state_->db, sql.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    Error error(message != nullptr ? std::string(message) : std::string(sqlite3_errstr(rc)));
    sqlite3_free(message);
    return fail(std::move(error));
  }
  return {};
}

Result<Statement> Connection::prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc =
      sqlite3_prepare_v2(state_->db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return fail(error_of(state_->db, rc));
  }
  // Ownership starts before the checks below, so an early return finalizes the statement.
  Statement statement(state_->db, stmt);
  if (stmt == nullptr) return fail("the SQL text holds no statement");
  // Only blanks and semicolons may follow: "SELECT 1; " passes, "SELECT 1; SELECT 2" fails.
  if (std::string_view(tail, sql.data() + sql.size()).find_first_not_of(" \t\n\r;") !=
      std::string_view::npos) {
    return fail("the SQL text holds more than one statement");
  }
  return statement;
}

Result<CachedStatement> Connection::prepare_cached(std::string_view sql) {
  Statement statement = state_->cache.take(sql);
  if (statement.empty()) {
    auto prepared = prepare(sql);
    if (!prepared) return fail(std::move(prepared.error()));
    statement = std::move(*prepared);
  }
  return CachedStatement(&state_->cache, std::string(sql), std::move(statement));
}

Result<Transaction> Connection::begin() {
  // DEFERRED takes no database lock until the first read or write. SQLite rejects a BEGIN inside
  // an open transaction, so these do not nest.
  const int rc = sqlite3_exec(state_->db, "BEGIN DEFERRED", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(error_of(state_->db, rc));
  return Transaction(state_->db);
}

}  // namespace sorvik::sqlite
