// A thin RAII layer over SQLite's C API: connections, prepared statements with positional binding
// and typed column reads, a per-connection LRU cache of prepared statements keyed by SQL text,
// and deferred transactions that roll back unless committed.
//
// Every failure is an Error whose message is SQLite's own text. Nothing here locks: a connection
// is opened without SQLite's mutex and its owner serialises all use of it and of its statements.
//
//   auto tx = conn.begin();
//   if (!tx) return fail(tx.error());
//   auto insert = conn.prepare_cached("INSERT INTO t (a, b) VALUES (?1, ?2)");
//   if (!insert) return fail(insert.error());
//   if (auto ok = (*insert)->execute(1, "x"); !ok) return ok;
//   return tx->commit();
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sorvik/error.h"

namespace sorvik::sqlite {

// SQLite's message for the connection's latest failure, or the text of `code` without one.
Error error_of(sqlite3* db, int code);

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  bool empty() const { return stmt_ == nullptr; }

  // Resets the statement, clears earlier bindings and binds `values` to positions 1..n. Integers
  // bind as 64-bit integers, floating values as doubles, texts as UTF-8 texts. Fails when n is
  // not the statement's parameter count.
  template <class... Values>
  Result<void> bind(const Values&... values);

  // Advances to the next row: true when a row is ready to read, false at the end.
  Result<bool> step();
  // Steps to the end, ignoring any rows.
  Result<void> run();
  // bind() then run().
  template <class... Values>
  Result<void> execute(const Values&... values) {
    if (auto bound = bind(values...); !bound) return bound;
    return run();
  }
  // Back to the start, bindings kept; the statement no longer counts as in progress.
  void reset();
  // reset() and every binding set back to NULL.
  void clear();

  // Typed reads of the current row's column `index` (0-based). An INTEGER reads as a float or a
  // double converted, a REAL as a float narrowed; a text read accepts only TEXT and an integer
  // read only INTEGER. Any other storage class (NULL included) fails.
  Result<float> read_f32(int index) const;
  Result<double> read_f64(int index) const;
  Result<std::int64_t> read_i64(int index) const;
  Result<std::string> read_text(int index) const;

 private:
  Result<void> bind_value(int index, std::int64_t value);
  Result<void> bind_value(int index, double value);
  Result<void> bind_value(int index, std::string_view value);
  Result<void> check_bind_count(int count);
  // Fails unless column `index` exists and holds one of the storage classes in `accepted`.
  Result<int> column_of(int index, std::initializer_list<int> accepted,
                        std::string_view wanted) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

template <class... Values>
Result<void> Statement::bind(const Values&... values) {
  if (auto counted = check_bind_count(static_cast<int>(sizeof...(Values))); !counted)
    return counted;
  int index = 0;
  Result<void> result;
  [[maybe_unused]] auto bind_one = [&](const auto& value) {
    using V = std::remove_cvref_t<decltype(value)>;
    ++index;
    if (!result) return;
    if constexpr (std::is_same_v<V, bool>) {
      static_assert(!std::is_same_v<V, bool>, "bind flags as integers explicitly");
    } else if constexpr (std::is_integral_v<V>) {
      result = bind_value(index, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
      result = bind_value(index, static_cast<double>(value));
    } else {
      static_assert(std::is_convertible_v<const V&, std::string_view>, "unsupported bind type");
      result = bind_value(index, std::string_view(value));
    }
  };
  (bind_one(values), ...);
  return result;
}

// Prepared statements kept for reuse, keyed by SQL text, at most `capacity` of them; the least
// recently returned goes first when a new one arrives.
class StatementCache {
 public:
  explicit StatementCache(std::size_t capacity) : capacity_(capacity) {}
  // Removes and hands out the statement for `sql`, or an empty statement on a miss.
  Statement take(std::string_view sql);
  void put(std::string sql, Statement statement);
  std::size_t size() const { return entries_.size(); }

 private:
  std::size_t capacity_;
  std::vector<std::pair<std::string, Statement>> entries_;  // least recently used first
};

class Connection;

// A statement on loan from its connection's cache; it goes back (reset, bindings cleared) when
// the handle is dropped. Must not outlive its connection.
class CachedStatement {
 public:
  CachedStatement(CachedStatement&& other) noexcept
      : cache_(other.cache_), sql_(std::move(other.sql_)), statement_(std::move(other.statement_)) {
    other.cache_ = nullptr;
  }
  CachedStatement& operator=(CachedStatement&&) = delete;
  CachedStatement(const CachedStatement&) = delete;
  ~CachedStatement();

  Statement* operator->() { return &statement_; }
  Statement& operator*() { return statement_; }

 private:
  friend class Connection;
  CachedStatement(StatementCache* cache, std::string sql, Statement statement)
      : cache_(cache), sql_(std::move(sql)), statement_(std::move(statement)) {}
  StatementCache* cache_;
  std::string sql_;
  Statement statement_;
};

// A transaction begun with "BEGIN DEFERRED". commit() ends it with "COMMIT"; a transaction
// dropped without a successful commit is rolled back. Must not outlive its connection.
class Transaction {
 public:
  Transaction(Transaction&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  ~Transaction();

  Result<void> commit();

 private:
  friend class Connection;
  explicit Transaction(sqlite3* db) : db_(db) {}
  sqlite3* db_;  // null once committed
};

class Connection {
 public:
  // Statements the cache keeps at most; the least recently used goes first.
  static constexpr std::size_t kStatementCacheCapacity = 16;

  // Opens `path` with sqlite3_open_v2 `flags`. The path is passed to SQLite as it is.
  static Result<Connection> open(const std::string& path, int flags);

  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  ~Connection();

  Result<void> set_busy_timeout(int milliseconds);
  // Runs every statement of `sql` in order (sqlite3_exec).
  Result<void> execute_batch(const std::string& sql);
  // A statement prepared afresh, finalized when dropped.
  Result<Statement> prepare(std::string_view sql);
  // A statement from the cache, prepared on a miss. While a handle is out, the same text asked
  // for again is prepared afresh.
  Result<CachedStatement> prepare_cached(std::string_view sql);
  Result<Transaction> begin();

  sqlite3* handle() const;
  // Statements resting in the cache (not those on loan).
  std::size_t cached_statements() const;

 private:
  struct State;
  explicit Connection(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace sorvik::sqlite
