// The engine on the program's own built-in course library, for the whole-engine fault, crash
// and load tests.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/check.h"
#include "praxboard/builtin_course_data.h"
#include "sorvik-common/course_data.h"
#include "sorvik/practice_engine.h"

namespace faults {

// The built-in course library, decoded as the kit does it; aborts when the data does not decode.
inline sorvik::SerializedCourseLibrary builtin_library() {
  auto plain =
      sorvik::deobfuscate_course_data(praxboard_course_data(), praxboard_course_data_key());
  PRAX_CHECK(plain.has_value(), plain.error().display());
  auto library = sorvik::read_serialized_library(*plain);
  PRAX_CHECK(library.has_value(), library.error().display());
  return std::move(*library);
}

inline sorvik::Result<sorvik::PracticeEngine> open_builtin(const std::filesystem::path& root) {
  return sorvik::open_from_serialized_library(root, builtin_library());
}

// One integer from a query on a database file, through a read-only connection of its own;
// -1 when the query fails.
inline std::int64_t query_int(const std::filesystem::path& db, const std::string& sql) {
  sqlite3* conn = nullptr;
  std::int64_t out = -1;
  if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(conn, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      out = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(conn);
  return out;
}

// "ok" when SQLite finds the file sound, else its first complaint.
inline std::string integrity(const std::filesystem::path& db) {
  sqlite3* conn = nullptr;
  std::string out = "cannot open";
  if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(conn, "PRAGMA integrity_check;", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
      out = sqlite3_errmsg(conn);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(conn);
  return out;
}

inline const char* const kDatabases[] = {"practice_stats.db", "practice_deltas.db",
                                         "practice_rewards.db", "blacklist.db", "review_list.db"};

}  // namespace faults
