/*
 * Feeds JSON texts to `json::read_json` and compares the resulting value, or the error message
 * with its position, against tables. Two local types, Probe and Choice, each come with a
 * `read_value` overload that lists names and hands a callback to the cursor; the cursor works out
 * which field or variant is present, and the callback reads that value into the target. Each table
 * row is parsed on its own, so rows share no state. A failed read arrives as the error side of the
 * result, with its message in `display()`.
 */
#include "sorvik/json_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorvik {
namespace {

// A record with one required field and three defaulted ones, and a variant type with one variant
// of each kind: enough to reach every rule of the reader.
struct Probe {
  std::string name;
  // Starts at 7 rather than 0, so a field left at its default can be told from one read as zero,
  // as in the `"count":-0` row.
  std::uint64_t count = 7;
  std::optional<std::uint32_t> small;
  std::vector<std::string> tags;
  friend bool operator==(const Probe&, const Probe&) = default;
};

// Sits in the namespace of Probe, where argument-dependent lookup finds it from inside the json
// templates.
Result<void> read_value(json::Cursor& c, Probe& p) {
  // The order here fixes two things: the index passed to the callback and the place of each field
  // in the array form. In `["a", 3, 9, ["t"]]` the 9 has index 2 and lands in `small`. Moving an
  // entry means moving its case below as well. The `false` marks a field that may be absent;
  // `name` lacks it, so leaving it out is an error.
  static constexpr json::Field kFields[] = {
      {"name"}, {"count", false}, {"small", false}, {"tags", false}};
  return c.read_record({"struct Probe", kFields}, [&p](std::size_t i, json::Cursor& c) {
    switch (i) {
      case 0:
        return json::read_value(c, p.name);
      case 1:
        return json::read_value(c, p.count);
      case 2:
        // An optional takes null as well as a number, whereas null for `count` is refused as not
        // being a u64.
        return json::read_value(c, p.small);
      default:
        return json::read_value(c, p.tags);
    }
  });
}

struct Choice {
  std::size_t variant = 0;
  std::uint64_t a = 0;
};

Result<void> read_value(json::Cursor& c, Choice& out) {
  static constexpr json::Variant kVariants[] = {{"Unit", false}, {"Pair", true}};
  static constexpr json::Field kPair[] = {{"a"}};
  // The callback serves the variant marked `true`, the one with content, so it can ignore its
  // index; for `Unit` the reader itself accepts the bare name or a null. On success the result is
  // the position in kVariants, 1 for `Pair`.
  auto v = c.read_variant(kVariants, [&out](std::size_t, json::Cursor& c) {
    return c.read_record(
        {"struct variant Choice::Pair", kPair},
        [&out](std::size_t, json::Cursor& c) { return json::read_value(c, out.a); });
  });
  // `out.a` may already have been written when this fails, but `out.variant` is set only on
  // success.
  if (!v) return std::unexpected(v.error());
  out.variant = *v;
  return {};
}

// A depth of 2 gives `[[]]`. The depth must not be negative, since the cast would turn it into a
// huge length.
std::string nested_arrays(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonRecordTest, AcceptsBothRecordFormsInAnyOrder) {
  struct Case {
    std::string text;
    Probe expected;
  };
  // The object around `x` counts as one level, so 127 arrays inside it reach a depth of 128, the
  // deepest accepted; the rejecting table goes one further. The value of an unknown key is parsed
  // and dropped, whatever its shape. 4294967295 and 18446744073709551615 are the largest u32 and
  // u64.
  const std::vector<Case> cases = {
      {R"({"count": 3, "name": "a"})", {"a", 3, {}, {}}},
      {R"({"tags": ["x", "y"], "small": 4294967295, "name": "b"})",
       {"b", 7, 4294967295u, {"x", "y"}}},
      {R"({"name":"a","unknown":{"deep":[1,-2,2.5,{"x":null}],"t":true}})", {"a", 7, {}, {}}},
      {R"({"name":"a","small":null,"count":18446744073709551615})", {"a", UINT64_MAX, {}, {}}},
      {R"(["a", 3, 9, ["t"]])", {"a", 3, 9u, {"t"}}},
      {R"(["a"])", {"a", 7, {}, {}}},
      {R"({"name":"a","count":-0,"small":-0})", {"a", 0, 0u, {}}},  // "-0" is the integer 0
      {" \n\t{\"name\": \"\\u00e9\\n\"}\r\n\n  ", {"\xc3\xa9\n", 7, {}, {}}},
      {R"({"name":"a","x":)" + nested_arrays(127) + "}", {"a", 7, {}, {}}},
  };
  for (const auto& c : cases) {
    auto got = json::read_json<Probe>(c.text);
    // Stops the test before `*got` is used, since dereferencing a result that holds an error is
    // undefined behaviour. The streamed error text is evaluated only when the check fails.
    ASSERT_TRUE(got.has_value()) << c.text << ": " << got.error().display();
    EXPECT_EQ(*got, c.expected) << c.text;
  }
}

TEST(JsonRecordTest, RejectsWithPositionedMessages) {
  struct Case {
    std::string text;
    std::string message;  // the whole message, position included
  };
  // A wrong scalar is reported at its last character: `2.5` fills columns 21 to 23, so 23. A wrong
  // array or object is reported at its opening bracket, a missing field or a bad length at the
  // closing one, a duplicate at the end of the second key. In the depth row 16 characters precede
  // the arrays, so the 128th bracket stands in column 144.
  const std::vector<Case> cases = {
      {R"({"name":"a","name":"b"})", "duplicate field `name` at line 1 column 18"},
      {R"({"count":1})", "missing field `name` at line 1 column 11"},
      {"[]", "invalid length 0, expected struct Probe with 4 elements at line 1 column 2"},
      {R"(["a",1,null,[],5,6])",
       "invalid length 6, expected struct Probe with 4 elements at line 1 column 19"},
      {"5", "invalid type: integer `5`, expected struct Probe at line 1 column 1"},
      {"null", "invalid type: null, expected struct Probe at line 1 column 4"},
      {R"("p")", "invalid type: string \"p\", expected struct Probe at line 1 column 3"},
      {"{\n  \"name\": 5\n}", "invalid type: integer `5`, expected a string at line 2 column 11"},
      {R"({"name":true})", "invalid type: boolean `true`, expected a string at line 1 column 12"},
      {R"({"name":[]})", "invalid type: sequence, expected a string at line 1 column 9"},
      {R"({"name":"a","count":-1})",
       "invalid value: integer `-1`, expected u64 at line 1 column 22"},
      {R"({"name":"a","count":2.5})",
       "invalid type: floating point `2.5`, expected u64 at line 1 column 23"},
      {R"({"name":"a","count":1e3})",
       "invalid type: floating point `1000.0`, expected u64 at line 1 column 23"},
      {R"({"name":"a","count":18446744073709551616})",
       "invalid value: integer `18446744073709551616`, expected u64 at line 1 column 40"},
      {R"({"name":"a","small":4294967296})",
       "invalid value: integer `4294967296`, expected u32 at line 1 column 30"},
      {R"({"name":"a","count":null})", "invalid type: null, expected u64 at line 1 column 24"},
      {R"({"name":"a","tags":{}})", "invalid type: map, expected a sequence at line 1 column 20"},
      {R"({"name":"a","tags":[1]})",
       "invalid type: integer `1`, expected a string at line 1 column 21"},
      {R"({"name":-0})", "invalid type: integer `-0`, expected a string at line 1 column 10"},
      {R"({"name":"a"} x)", "trailing characters at line 1 column 14"},
      {"\xEF\xBB\xBF{\"name\":\"a\"}", "byte-order mark before the value at line 1 column 1"},
      {"{\"name\":\"a\"}\n\n{}", "trailing characters at line 3 column 1"},
      {R"({"name":"a","x":)" + nested_arrays(128) + "}",
       "recursion limit exceeded at line 1 column 144"},
  };
  for (const auto& c : cases) {
    auto got = json::read_json<Probe>(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    EXPECT_EQ(got.error().display(), c.message) << c.text;
  }
}

TEST(JsonRecordTest, SyntaxErrorsArePositionedAndComeAfterEarlierRecordErrors) {
  struct Case {
    std::string text;
    std::string ending;
  };
  // Only the position is compared, so the wording of syntax errors stays free. Empty text has no
  // character to point at and gives column 0; in ` tru ` the blank in column 5 stands where the
  // `e` of `true` was expected.
  const std::vector<Case> cases = {
      {"", " at line 1 column 0"},
      {R"({"name":"a",)", " at line 1 column 12"},
      {"{\"name\":\n tru }", " at line 2 column 5"},
      {R"({"name":"\x"})", " at line 1 column 11"},
  };
  for (const auto& c : cases) {
    auto got = json::read_json<Probe>(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    EXPECT_TRUE(got.error().display().ends_with(c.ending))
        << c.text << ": " << got.error().display();
  }
  // The record is wrong before the text breaks off: that is what is reported.
  auto early = json::read_json<Probe>(R"({"count":-1, "name": )");
  ASSERT_FALSE(early.has_value());
  EXPECT_EQ(early.error().display(),
            "invalid value: integer `-1`, expected u64 at line 1 column 11");
}

TEST(JsonRecordTest, VariantsAreTaggedFromOutside) {
  struct Case {
    std::string text;
    std::size_t variant;
    std::uint64_t a;
  };
  // A variant without content may be a bare string or a key with null; one with content needs the
  // single-key object, whose value takes either record form.
  for (const auto& c : std::vector<Case>{{R"("Unit")", 0, 0},
                                         {R"({"Unit": null})", 0, 0},
                                         {R"({"Pair": {"a": 4}})", 1, 4},
                                         {R"({"Pair": [5]})", 1, 5}}) {
    auto got = json::read_json<Choice>(c.text);
    ASSERT_TRUE(got.has_value()) << c.text << ": " << got.error().display();
    EXPECT_EQ(got->variant, c.variant) << c.text;
    EXPECT_EQ(got->a, c.a) << c.text;
  }
  struct Bad {
    std::string text;
    std::string message;
  };
  // An unknown name is reported at its closing quote, where its value has not been reached yet.
  // With two keys the error comes at the end of the second one, column 21, after the first variant
  // has been read.
  const std::vector<Bad> bad = {
      {R"("Pair")", "invalid type: unit variant, expected struct variant at line 1 column 6"},
      {R"("unit")", "unknown variant `unit`, expected `Unit` or `Pair` at line 1 column 6"},
      {R"({"Other": 1})", "unknown variant `Other`, expected `Unit` or `Pair` at line 1 column 8"},
      {"{}", "invalid value: empty map, expected map with a single key at line 1 column 2"},
      {R"({"Unit": null, "Pair": {"a": 1}})",
       "invalid value: map with more than one key, expected map with a single key at line 1 column "
       "21"},
      {R"({"Unit": 1})", "invalid type: integer `1`, expected null at line 1 column 10"},
      {R"({"Pair": []})",
       "invalid length 0, expected struct variant Choice::Pair with 1 element at line 1 column 11"},
      {"7", "invalid type: integer `7`, expected variant identifier at line 1 column 1"},
  };
  for (const auto& c : bad) {
    auto got = json::read_json<Choice>(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    EXPECT_EQ(got.error().display(), c.message) << c.text;
  }
}

}  // namespace
}  // namespace sorvik
