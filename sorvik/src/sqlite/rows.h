// Row walks shared by the stores: step through a started query and turn each row into a value.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sorvik/error.h"
#include "sorvik/unit_id.h"
#include "sqlite/connection.h"

namespace sorvik::sqlite {

// Steps through the rows of `statement` (already bound) and collects read_row(statement) for each
// (read_row returns a Result). The first failure of a step or a read ends the walk and is
// returned with `context` on top, when one is given.
template <class ReadRow>
auto collect_rows(Statement& statement, ReadRow read_row, std::string_view context = {})
    -> Result<std::vector<typename std::invoke_result_t<ReadRow, Statement&>::value_type>> {
  std::vector<typename std::invoke_result_t<ReadRow, Statement&>::value_type> rows;
  auto failed = [&](Error error) {
    statement.reset();
    if (!context.empty()) error = std::move(error).context(std::string(context));
    return fail(std::move(error));
  };
  for (;;) {
    auto more = statement.step();
    if (!more) return failed(std::move(more.error()));
    if (!*more) break;
    auto row = read_row(statement);
    if (!row) return failed(std::move(row.error()));
    rows.push_back(std::move(*row));
  }
  return rows;
}

inline Result<std::int64_t> read_key(Statement& statement) { return statement.read_i64(0); }

// Every row of `select`, run with `values` as its parameters, read as a UnitId from its text
// column 0.
template <class... Values>
Result<std::vector<UnitId>> collect_unit_ids(Connection& conn, std::string_view select,
                                             const Values&... values) {
  auto query = conn.prepare_cached(select);
  if (!query) return fail(std::move(query.error()));
  if (auto bound = (*query)->bind(values...); !bound) return fail(std::move(bound.error()));
  return collect_rows(**query, [](Statement& row) -> Result<UnitId> {
    auto text = row.read_text(0);
    if (!text) return fail(std::move(text.error()));
    return UnitId(*text);
  });
}

}  // namespace sorvik::sqlite
