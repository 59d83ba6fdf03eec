/*
 * Exercises the SQLite layer on real files in temporary folders: opening, statement caching,
 * binding, typed reads, transactions and schema migration. The fixture opens a store connection
 * and creates an untyped table t, which its tests then use. Results are often read back through
 * RawDb on the same file, so they show what was really stored and not just what the connection
 * reports. The migration tests open their own files, because they need to start from chosen schema
 * versions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "sqlite/connection.h"
#include "sqlite/migration.h"
#include "sqlite/store_connection.h"
#include "sqlite_test_support.h"

namespace sorvik::sqlite {
namespace {

using testing::RawDb;
using testing::TempFolder;

// SQL texts of every statement the connection currently has prepared.
std::vector<std::string> prepared_sql(Connection& conn) {
  std::vector<std::string> out;
  // Passing null asks for the first statement. The walk lists the statements not yet finalized, so
  // one evicted from the cache no longer appears.
  for (sqlite3_stmt* s = sqlite3_next_stmt(conn.handle(), nullptr); s != nullptr;
       s = sqlite3_next_stmt(conn.handle(), s)) {
    out.emplace_back(sqlite3_sql(s));
  }
  // SQLite promises no order for this walk, so sorting makes the result stable.
  std::sort(out.begin(), out.end());
  return out;
}

class SqliteTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so conn() is not reached while conn_ is
  // still empty.
  void SetUp() override {
    auto opened = open_store_connection(dir_ / "t.db");
    ASSERT_TRUE(opened) << opened.error();
    conn_.emplace(std::move(*opened));
    ASSERT_TRUE(conn_->execute_batch("CREATE TABLE t(a, b);"));
  }
  Connection& conn() { return *conn_; }

  // Members are destroyed in reverse order, so the connection closes before the folder object goes
  // away.
  TempFolder dir_;
  std::optional<Connection> conn_;
};

TEST_F(SqliteTest, StoreConnectionUsesWalWithNormalSync) {
  RawDb raw(dir_ / "t.db");
  EXPECT_EQ(raw.rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // WAL mode is stored in the file and can be read from any connection, but synchronous belongs to
  // one connection and must be asked of this one.
  auto sync = conn().prepare("PRAGMA synchronous");
  ASSERT_TRUE(sync);
  ASSERT_TRUE(*sync->step());
  EXPECT_EQ(*sync->read_i64(0), 1);  // NORMAL
}

TEST(SqliteOpenTest, FailsOnFilesItCannotUse) {
  TempFolder dir;
  {
    // The inner scope closes the stream, so all 4096 bytes are in the file before it is opened as
    // a database.
    std::ofstream junk(dir / "junk.db");
    junk << std::string(4096, 'x');
  }
  auto junk = open_store_connection(dir / "junk.db");
  ASSERT_FALSE(junk);
  EXPECT_EQ(junk.error().display(), "file is not a database");

  // SQLite can create a missing file but not a missing folder.
  EXPECT_FALSE(open_store_connection(dir / "missing" / "x.db"));
  EXPECT_FALSE(open_store_connection(dir.path()));  // a folder
}

TEST_F(SqliteTest, CacheKeepsSixteenAndEvictsTheLeastRecentlyUsed) {
  auto sql = [](int i) { return "SELECT " + std::to_string(i); };
  // Each loan ends with its statement, which puts the prepared statement back in the cache before
  // the next one is requested.
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(conn().prepare_cached(sql(i)));
  ASSERT_TRUE(conn().prepare_cached(sql(0)));   // 0 becomes the most recently used
  // From least to most recently used, the order is now 1, 2, ... 15, 0, so the seventeenth text
  // pushes out 1 and not 0.
  ASSERT_TRUE(conn().prepare_cached(sql(16)));  // evicts 1
  auto texts = prepared_sql(conn());
  EXPECT_EQ(texts.size(), 16u);
  EXPECT_TRUE(std::count(texts.begin(), texts.end(), sql(0)));
  EXPECT_FALSE(std::count(texts.begin(), texts.end(), sql(1)));
  EXPECT_TRUE(std::count(texts.begin(), texts.end(), sql(16)));
}

TEST_F(SqliteTest, CachedStatementsComeBackResetAndCanBeOutTwice) {
  const std::string select = "SELECT a FROM t WHERE b = ?1";
  ASSERT_TRUE(conn().execute_batch("INSERT INTO t VALUES (1, 'x'), (2, 'x');"));
  {
    auto first = conn().prepare_cached(select);
    ASSERT_TRUE(first && (*first)->bind("x"));
    ASSERT_TRUE(*(*first)->step());               // left in the middle of its rows
    // The second loan must be a separate statement, or binding and stepping it would disturb the
    // first one's position.
    auto second = conn().prepare_cached(select);  // same text while the first is on loan
    ASSERT_TRUE(second && (*second)->bind("x"));
    ASSERT_TRUE(*(*second)->step());
    EXPECT_EQ(*(*second)->read_i64(0), 1);
  }
  // Two statements with the same text were returned, but the cache keeps only one of them.
  EXPECT_EQ(conn().cached_statements(), 1u);
  // A statement left mid-rows would block VACUUM if it had not been reset on return.
  EXPECT_TRUE(conn().execute_batch("VACUUM;"));
  auto again = conn().prepare_cached(select);
  ASSERT_TRUE(again && (*again)->bind("x"));
  ASSERT_TRUE(*(*again)->step());
  EXPECT_EQ(*(*again)->read_i64(0), 1);
}

TEST_F(SqliteTest, BindsByPositionAndChecksTheCount) {
  auto insert = conn().prepare("INSERT INTO t (a, b) VALUES ($1, ?2)");
  ASSERT_TRUE(insert);
  // 0.25 is exact in binary, so it reads back as the same text below.
  ASSERT_TRUE(insert->execute(std::uint32_t{7}, 0.25f));
  // A wrong number of values must fail before anything runs. The single row found at the end shows
  // that neither call inserted one.
  EXPECT_FALSE(insert->execute(1));
  EXPECT_FALSE(insert->execute(1, 2, 3));
  // A parameter written twice takes one value.
  auto twice = conn().prepare("SELECT $1 + $1, ?2");
  // Both uses of $1 share one parameter index, so the statement takes two values, not three, and
  // yields 20 + 20 = 40.
  ASSERT_TRUE(twice && twice->bind(20, "z"));
  ASSERT_TRUE(*twice->step());
  EXPECT_EQ(*twice->read_i64(0), 40);
  EXPECT_EQ(*twice->read_text(1), "z");
  RawDb raw(dir_ / "t.db");
  EXPECT_EQ(raw.rows("SELECT a, b FROM t"), std::vector<std::string>{"7|0.25"});
}

TEST_F(SqliteTest, TypedReadsConvertOrFail) {
  auto row = conn().prepare("SELECT 4, CAST(?1 AS REAL), NULL, 'text', x'00'");
  ASSERT_TRUE(row && row->bind(0.1f));
  ASSERT_TRUE(*row->step());
  EXPECT_EQ(*row->read_f32(0), 4.0f);  // INTEGER converted
  EXPECT_EQ(*row->read_f32(1), 0.1f);  // the widened float narrows back to itself
  EXPECT_EQ(*row->read_text(3), "text");
  // Columns are numbered from 0 to 4. Apart from the integer-to-float conversion, a mismatched
  // type is an error, not a silent zero or an empty string.
  EXPECT_FALSE(row->read_i64(1));   // REAL is not an integer
  EXPECT_FALSE(row->read_f32(2));   // NULL
  EXPECT_FALSE(row->read_f64(3));   // TEXT
  EXPECT_FALSE(row->read_text(4));  // BLOB
  EXPECT_FALSE(row->read_i64(5));   // no such column
}

TEST_F(SqliteTest, TransactionRollsBackUnlessCommitted) {
  {
    // Never committed, so leaving the scope must undo the insert of 1.
    auto tx = conn().begin();
    ASSERT_TRUE(tx);
    ASSERT_TRUE(conn().execute_batch("INSERT INTO t VALUES (1, 1);"));
  }
  {
    auto tx = conn().begin();
    ASSERT_TRUE(tx);
    ASSERT_TRUE(conn().execute_batch("INSERT INTO t VALUES (2, 2);"));
    ASSERT_TRUE(tx->commit());
  }
  // A trigger that rolls the transaction back itself: dropping the handle afterwards is harmless.
  ASSERT_TRUE(conn().execute_batch(
      "CREATE TRIGGER stop BEFORE INSERT ON t WHEN NEW.a = 3 BEGIN SELECT RAISE(ROLLBACK, 'no'); "
      "END;"));
  {
    auto tx = conn().begin();
    ASSERT_TRUE(tx);
    ASSERT_TRUE(conn().execute_batch("INSERT INTO t VALUES (4, 4);"));
    // RAISE(ROLLBACK) ends the whole transaction, so the row with 4 is lost too, and tx is later
    // dropped with nothing left to roll back.
    auto failed = conn().execute_batch("INSERT INTO t VALUES (3, 3);");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().display(), "no");
  }
  // SQLite does not nest BEGIN, so this would fail if a transaction were still open.
  EXPECT_TRUE(conn().begin());  // no transaction left open
  RawDb raw(dir_ / "t.db");
  EXPECT_EQ(raw.rows("SELECT a FROM t"), std::vector<std::string>{"2"});
}

// Each step pairs the SQL that applies it with the SQL that undoes it. The schema version equals
// the number of applied steps, and the order matters: the index needs table two.
constexpr MigrationStep kSteps[] = {
    {"CREATE TABLE one(x);", "DROP TABLE one;"},
    {"CREATE TABLE two(y);", "DROP TABLE two;"},
    {"CREATE INDEX two_y ON two (y);", "DROP INDEX two_y"},
};

TEST(MigrationTest, BringsAnyOlderVersionUpToDate) {
  for (int from = 0; from <= 3; ++from) {
    SCOPED_TRACE(from);
    TempFolder dir;
    {
      auto conn = open_store_connection(dir / "m.db");
      ASSERT_TRUE(conn);
      // The first "from" steps stand for an older schema; with from = 0 nothing is applied and the
      // version stays 0.
      ASSERT_TRUE(migrate(*conn, std::span(kSteps).first(static_cast<std::size_t>(from))));
      if (from > 0) {
        ASSERT_TRUE(conn->execute_batch("INSERT INTO one VALUES (1);"));
      }
    }
    auto conn = open_store_connection(dir / "m.db");
    ASSERT_TRUE(conn);
    // Only the remaining steps may run, since repeating CREATE TABLE one would fail. With from = 3
    // there is nothing left to do.
    ASSERT_TRUE(migrate(*conn, kSteps));
    RawDb raw(dir / "m.db");
    EXPECT_EQ(raw.user_version(), 3);
    EXPECT_EQ(raw.indexes(), std::vector<std::string>{"two_y"});
    EXPECT_EQ(raw.count("one"), from == 0 ? 0 : 1);  // data of earlier versions kept
  }
}

TEST(MigrationTest, FailingStepRollsBackEveryStep) {
  TempFolder dir;
  auto conn = open_store_connection(dir / "m.db");
  ASSERT_TRUE(conn);
  ASSERT_TRUE(migrate(*conn, std::span(kSteps).first(1)));
  // Starting at version 1, the second step succeeds and the third fails, so table two must vanish
  // again while the version stays 1.
  const MigrationStep broken[] = {kSteps[0], kSteps[1], {"CREATE INDEX bad ON nowhere (z);", ""}};
  auto failed = migrate(*conn, broken);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().display(), "no such table: main.nowhere");
  RawDb raw(dir / "m.db");
  EXPECT_EQ(raw.user_version(), 1);
  EXPECT_EQ(raw.rows("SELECT name FROM sqlite_schema"), std::vector<std::string>{"one"});
}

TEST(MigrationTest, HigherVersionFailsWithoutTouchingTheFile) {
  TempFolder dir;
  {
    RawDb raw(dir / "m.db");
    // Version 4 is higher than the three known steps can reach, so migrate must refuse and leave
    // both version and schema as they are.
    raw.exec("CREATE TABLE future(z); PRAGMA user_version = 4;");
  }
  auto conn = open_store_connection(dir / "m.db");
  ASSERT_TRUE(conn);
  auto failed = migrate(*conn, kSteps);
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().display().find("version 4"), std::string::npos);
  RawDb raw(dir / "m.db");
  EXPECT_EQ(raw.user_version(), 4);
  EXPECT_EQ(raw.rows("SELECT name FROM sqlite_schema"), std::vector<std::string>{"future"});
}

}  // namespace
}  // namespace sorvik::sqlite
