// Strict JSON record reading: the reader behind the user preferences, unit filters, saved
// filters, study sessions and the application's settings file.
//
// A text is parsed by nlohmann-json's SAX parser into a flat sequence of events; a syntax error,
// nesting deeper than 128 arrays and objects, or text after the value becomes an error event at
// the place where it occurs. Type-directed readers then walk the events through a Cursor, so a
// record error early in a text is reported before a syntax error later in it, just as a
// streaming reader would.
//
// Rules every reader built on a Cursor follows:
//   - a record is an object whose members come in any order (unknown members are skipped with
//     their values, a member given twice is "duplicate field `x`", an absent required member is
//     "missing field `x`"), or an array of its field values in field order;
//   - a variant type is tagged from outside: an object with one member named after the variant,
//     or, for a variant without fields, the bare string of its name;
//   - every message ends with " at line L column C": the position at which reading stopped
//     (line from 1, column = bytes read on that line).
//
// A type T becomes readable by a free function `Result<void> read_value(json::Cursor&, T&)`
// in T's namespace (found by argument-dependent lookup); it fills `T` over its defaults.
//
//   struct Point { std::uint64_t x = 0; std::optional<std::uint64_t> y; };
//   Result<void> read_value(json::Cursor& c, Point& p) {
//     static constexpr json::Field kFields[] = {{"x"}, {"y", false}};
//     return json::read_fields(c, {"struct Point", kFields}, p.x, p.y);
//   }
//   Result<Point> p = json::read_json<Point>(R"({"y": 2, "x": 1})");
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sorvik/error.h"
#include "sorvik/unit_id.h"

namespace sorvik::json {

// One field of a record, in field order. A field that is not required takes the value the
// record already holds when the member is absent or the array ends before it.
struct Field {
  std::string_view name;
  bool required = true;
};

// `name` is what messages call the record, e.g. "struct Instrument" or
// "struct variant UnitFilter::Dependencies".
struct RecordShape {
  std::string_view name;
  std::span<const Field> fields;
};

// One variant of a type tagged from outside, in declaration order.
struct Variant {
  std::string_view name;
  bool has_fields;
};

// Nesting deeper than this many arrays and objects is "recursion limit exceeded".
inline constexpr int kMaxDepth = 128;

struct Document;

// A position in a parsed text; readers consume one whole value per call.
// Not thread-safe; lives only inside read_text.
class Cursor {
 public:
  explicit Cursor(const Document& doc) : doc_(&doc) {}

  // Reads the value at the cursor field by field. `field` is called with the field's index and
  // must consume exactly that field's value.
  using FieldReader = std::function<Result<void>(std::size_t field, Cursor&)>;
  Result<void> read_record(const RecordShape& shape, const FieldReader& field);

  // Reads a value tagged from outside and returns the variant's index. For a variant with fields
  // `content` is called to consume its value; it may be empty when no variant has fields.
  // A variant without fields given as an object must hold null.
  using VariantReader = std::function<Result<void>(std::size_t variant, Cursor&)>;
  Result<std::size_t> read_variant(std::span<const Variant> variants, const VariantReader& content);

  // Reads an array, calling `element` once per element.
  Result<void> read_array(std::string_view expected,
                          const std::function<Result<void>(Cursor&)>& element);

  Result<std::string> read_string(std::string_view expected = "a string");
  Result<bool> read_bool(std::string_view expected = "a boolean");
  // A non-negative JSON integer no greater than `max`. A negative or larger integer is
  // "invalid value", a fraction, an exponent or another kind "invalid type".
  Result<std::uint64_t> read_unsigned(std::uint64_t max, std::string_view expected);
  // Consumes a null, if that is what comes next.
  bool take_null();
  Result<void> skip_value();

  // "invalid type: <the next value>, expected <expected>", or the pending syntax error when
  // the text breaks off there.
  Error invalid_type(std::string_view expected) const;
  // `message` placed where reading stopped (after the last value consumed).
  Error error(std::string_view message) const;

 private:
  friend Result<void> read_text(std::string_view, const std::function<Result<void>(Cursor&)>&);
  const Document* doc_;
  std::size_t next_ = 0;  // index of the next event
};

// Parses `text` and reads one value from it with `read`; after the value only whitespace may
// follow ("trailing characters").
Result<void> read_text(std::string_view text, const std::function<Result<void>(Cursor&)>& read);

// Readers of the basic kinds: texts "a string", booleans "a boolean", unsigned integers "u64" and
// "u32", lists "a sequence", optional values (null for none), unit ids from strings.
Result<void> read_value(Cursor& c, std::string& out);
Result<void> read_value(Cursor& c, bool& out);
Result<void> read_value(Cursor& c, std::uint64_t& out);
Result<void> read_value(Cursor& c, std::uint32_t& out);
Result<void> read_value(Cursor& c, UnitId& out);

template <class T>
Result<void> read_value(Cursor& c, std::vector<T>& out) {
  out.clear();
  return c.read_array("a sequence", [&out](Cursor& c) -> Result<void> {
    T element{};
    if (auto r = read_value(c, element); !r) return r;
    out.push_back(std::move(element));
    return {};
  });
}

template <class T>
Result<void> read_value(Cursor& c, std::optional<T>& out) {
  if (c.take_null()) {
    out.reset();
    return {};
  }
  T value{};
  if (auto r = read_value(c, value); !r) return r;
  out = std::move(value);
  return {};
}

// Reads a record whose fields are read by read_value, one argument per field in field order.
//   return json::read_fields(c, {"struct Instrument", kFields}, out.name, out.id);
template <class... Fields>
Result<void> read_fields(Cursor& c, const RecordShape& shape, Fields&... fields) {
  return c.read_record(shape, [&fields...](std::size_t field, Cursor& c) {
    Result<void> r;
    std::size_t i = 0;
    ((i++ == field ? (void)(r = read_value(c, fields)) : (void)0), ...);
    return r;
  });
}

// Reads a whole text as one T (see read_text).
template <class T>
Result<T> read_json(std::string_view text) {
  T value{};
  auto r = read_text(text, [&value](Cursor& c) { return read_value(c, value); });
  if (!r) return std::unexpected(std::move(r.error()));
  return value;
}

}  // namespace sorvik::json
