// Any text given as a record file of the type RECORD_TYPE (a SavedFilter, a StudySession or a
// UnitFilter; each fuzzer is this file built with its own type): reading never crashes, and
// reading is a function of the text alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/check.h"
#include "sorvik/data/filter.h"
#include "sorvik/json_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto first = sorvik::json::read_json<sorvik::RECORD_TYPE>(text);
  auto second = sorvik::json::read_json<sorvik::RECORD_TYPE>(text);
  PRAX_CHECK(first.has_value() == second.has_value());
  PRAX_CHECK(first ? *first == *second : first.error().display() == second.error().display());
  return 0;
}
