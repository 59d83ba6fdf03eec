/*
 * Checks the decoding of course data with hand-built bytes, from the XOR step over single values
 * up to whole libraries. Inputs are joined from small pieces: text() writes a length and its
 * characters, operator+ appends, and with_course() sets fields into an otherwise empty library.
 * The format carries no field names, so a zero byte means an empty collection, an absent option or
 * a first variant purely by its position. A field added to the format or moved within it therefore
 * shifts the inputs here, and the zeros have to be counted again.
 */
#include "sorvik-common/course_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "course_data_reader.h"

namespace sorvik {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the left side by value, so a chain of + goes on appending to the temporary instead of
// copying it at each step.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The length is a single byte, which is a complete varint only up to 127, so the strings passed
// here must stay shorter than 128 bytes. text("course") gives 6 and then six characters.
Bytes text(std::string_view s) {
  Bytes out{static_cast<std::uint8_t>(s.size())};
  out.insert(out.end(), s.begin(), s.end());
  return out;
}

// A graph without content takes thirteen zero bytes. The course, lesson and exercise maps follow
// it, so the smallest library has 13 + 3 = 16 bytes.
const Bytes kEmptyGraph(13, 0);

// A library whose only content is one course manifest, keyed "c", with the given fields after
// the name.
Bytes with_course(const Bytes& after_name) {
  // The 1 counts the courses; then come the map key, the manifest's id and its name. The two
  // closing zeros are the empty lesson and exercise maps.
  return kEmptyGraph + Bytes{1} + text("c") + text("c") + text("course") + after_name + Bytes{0, 0};
}

// Uses EXPECT_ checks because ASSERT_ cannot be used in a function that returns a value.
// InvalidValue is returned when there is no kind to report; a test that expects InvalidValue still
// fails then, through the check made before.
DecodeErrorKind error_kind(const Result<SerializedCourseLibrary>& r) {
  EXPECT_FALSE(r.has_value());
  if (r.has_value()) return DecodeErrorKind::InvalidValue;
  const auto* kind = r.error().kind<DecodeError>();
  EXPECT_NE(kind, nullptr);
  return kind ? kind->kind() : DecodeErrorKind::InvalidValue;
}

// With the key 01 02 the third byte meets 01 again: FF ^ 01 = FE, then 10 ^ 02 = 12 and 20 ^ 01 =
// 21. Applying the same key twice gives the data back, so one function serves both directions.
TEST(CombineWithKeyTest, XorsWithTheRepeatingKey) {
  const Bytes data{0x00, 0x01, 0xFF, 0x10, 0x20};
  EXPECT_EQ(combine_with_key(data, Bytes{0xAA}), (Bytes{0xAA, 0xAB, 0x55, 0xBA, 0x8A}));
  EXPECT_EQ(combine_with_key(data, Bytes{0x01, 0x02}), (Bytes{0x01, 0x03, 0xFE, 0x12, 0x21}));
  const Bytes key{0x5C, 0x13, 0x77};
  EXPECT_EQ(combine_with_key(combine_with_key(data, key), key), data);
}

// An empty key is refused, as it has no byte to repeat. Empty data passes this step and fails only
// in the reader, which finds no first count.
TEST(CombineWithKeyTest, EmptyKeyAndEmptyData) {
  auto no_key = deobfuscate_course_data(Bytes{1, 2, 3}, Bytes{});
  ASSERT_FALSE(no_key.has_value());
  EXPECT_EQ(no_key.error().display(), "course data obfuscation key cannot be empty");

  auto empty = deobfuscate_course_data(Bytes{}, Bytes{7});
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  auto decoded = read_serialized_library(*empty);
  EXPECT_EQ(error_kind(decoded), DecodeErrorKind::UnexpectedEnd);
  EXPECT_EQ(decoded.error().display(), "Hit the end of buffer, expected more data");
}

// Each byte carries seven bits, lowest group first, and its high bit says that another byte
// follows: 80 01 is 0 + (1 << 7) = 128. Nine bytes give 63 bits, so a tenth may add only one: 01
// is accepted there, while 02 overflows and 81 asks for an eleventh byte. Both are BadVarint,
// whereas input that stops after a continuation bit is UnexpectedEnd.
TEST(CourseDataReaderTest, Varints) {
  struct Case {
    Bytes bytes;
    std::optional<std::uint64_t> value;  // none: the error below
    DecodeErrorKind error = DecodeErrorKind::BadVarint;
  } cases[] = {
      {{0x00}, 0},
      {{0x7F}, 127},
      {{0x80, 0x01}, 128},
      {{0xFF, 0x01}, 255},
      {{0x80, 0x00}, 0},  // a longer form than needed is still the value
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, UINT64_MAX},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, std::uint64_t{1} << 63},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}, std::nullopt},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x00}, std::nullopt},
      {{0x80}, std::nullopt, DecodeErrorKind::UnexpectedEnd},
      {{}, std::nullopt, DecodeErrorKind::UnexpectedEnd},
  };
  for (const Case& c : cases) {
    CourseDataReader in(c.bytes);
    auto v = in.varint();
    if (c.value) {
      ASSERT_TRUE(v.has_value()) << testing::PrintToString(c.bytes);
      EXPECT_EQ(*v, *c.value);
      // Bytes left over would be read as the start of the next field.
      EXPECT_EQ(in.remaining(), 0u);
    } else {
      ASSERT_FALSE(v.has_value()) << testing::PrintToString(c.bytes);
      EXPECT_EQ(v.error(), c.error);
    }
  }
}

// An index has 32 bits, so four bytes give 28 and the fifth may add four: 0F is its largest value,
// and 10 is BadVarint. An index that is well formed but not below the bound is InvalidValue, as
// with 3 for variant_below(3).
TEST(CourseDataReaderTest, VariantIndexes) {
  const Bytes largest_bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
  CourseDataReader largest(largest_bytes);
  EXPECT_EQ(largest.variant_index(), 4294967295u);
  const Bytes too_long_bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x10};
  CourseDataReader too_long(too_long_bytes);
  EXPECT_EQ(too_long.variant_index(), std::unexpected(DecodeErrorKind::BadVarint));
  const Bytes beyond_bytes{0x03};
  CourseDataReader beyond(beyond_bytes);
  EXPECT_EQ(beyond.variant_below(3), std::unexpected(DecodeErrorKind::InvalidValue));
}

// 00 00 00 3F is 0x3F000000, which is 0.5. Three bytes remain after it, one too few for a second
// float.
TEST(CourseDataReaderTest, FloatsAreLittleEndian) {
  const Bytes bytes{0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80};
  CourseDataReader in(bytes);
  EXPECT_EQ(in.float32(), 0.5f);
  EXPECT_EQ(in.float32(), std::unexpected(DecodeErrorKind::UnexpectedEnd));
}

// Lead and continuation bits alone do not settle validity: ED A0 80 has the right pattern but
// gives U+D800, and F4 90 80 80 gives U+110000, one above the last code point.
TEST(CourseDataReaderTest, Utf8) {
  struct Case {
    Bytes bytes;
    bool valid;
  } cases[] = {
      {{'a', 'b'}, true},
      {{0xC3, 0xA9}, true},              // é
      {{0xF0, 0x9F, 0x94, 0xB5}, true},  // 🔵
      {{0xFF}, false},
      {{0xC3}, false},                    // cut short
      {{0xC0, 0x80}, false},              // overlong NUL
      {{0xED, 0xA0, 0x80}, false},        // surrogate
      {{0xF4, 0x90, 0x80, 0x80}, false},  // above U+10FFFF
      {{0x80}, false},                    // continuation without a lead
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
  }
}

// The count comes from the data, so it limits nothing by itself. Reservations are capped at 1 MiB,
// which for elements of 4096 bytes is 1048576 / 4096 = 256. A count above the number of bytes left
// gives 0, even by one.
TEST(CourseDataReaderTest, PresizeIsCappedAndNeedsTheBytes) {
  const Bytes big(4 << 20, 0);
  CourseDataReader in(big);
  EXPECT_EQ(in.presize(100, 8), 100u);
  EXPECT_EQ(in.presize(1 << 21, 8), std::size_t{1} << 17);  // 1 MiB of 8-byte elements
  EXPECT_EQ(in.presize(1 << 20, 4096), 256u);
  EXPECT_EQ(in.presize(big.size() + 1, 1), 0u);
  EXPECT_EQ(in.presize(UINT64_MAX, 1), 0u);
}

// Bytes after the last field are ignored whatever they hold, while an input one byte short is an
// error.
TEST(ReadSerializedLibraryTest, SmallestLibraryAndTrailingBytes) {
  for (const Bytes& input : {Bytes(16, 0), Bytes(16, 0) + Bytes{0xFF, 0x02, 0x80}}) {
    auto library = read_serialized_library(input);
    ASSERT_TRUE(library.has_value()) << library.error();
    EXPECT_TRUE(library->course_manifests.empty());
    EXPECT_TRUE(library->lesson_manifests.empty());
    EXPECT_TRUE(library->exercise_manifests.empty());
    EXPECT_TRUE(library->graph.relations().unit_types.empty());
    EXPECT_TRUE(library->graph.get_dependency_sinks()->empty());
  }
  EXPECT_EQ(error_kind(read_serialized_library(Bytes(15, 0))), DecodeErrorKind::UnexpectedEnd);
}

// An input is well formed up to the one value that is wrong or cut short. The fields before it
// have to be exact in number, or that value would be read as some other field and give another
// kind of error.
TEST(ReadSerializedLibraryTest, EachFailureKindAndItsText) {
  // Fields after the course name: no deps, encompassed or superseded, then the optionals.
  const Bytes lists{0, 0, 0};
  struct Case {
    const char* what;
    Bytes input;
    DecodeErrorKind kind;
    const char* text;  // nullptr: any text
  } cases[] = {
      {"empty input",
       {},
       DecodeErrorKind::UnexpectedEnd,
       "Hit the end of buffer, expected more data"},
      {"option tag 2", with_course(lists + Bytes{2}), DecodeErrorKind::BadOption,
       "Found an Option discriminant that wasn't 0 or 1"},
      {"bool 2", with_course(lists + Bytes{0, 0, 0, 0, 0, 1, 0, 2}), DecodeErrorKind::BadBool,
       "Found a bool that wasn't 0 or 1"},
      {"name 0xFF", kEmptyGraph + Bytes{1} + text("c") + text("c") + Bytes{1, 0xFF},
       DecodeErrorKind::BadUtf8, "Tried to parse invalid utf-8"},
      {"id 0xFF", kEmptyGraph + Bytes{1, 1, 0xFF}, DecodeErrorKind::BadUtf8,
       "Tried to parse invalid utf-8"},
      {"text of 3 with 2 left", kEmptyGraph + Bytes{1} + text("c") + text("c") + Bytes{3, 'a', 'b'},
       DecodeErrorKind::UnexpectedEnd, "Hit the end of buffer, expected more data"},
      {"10th varint byte 2", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02},
       DecodeErrorKind::BadVarint, nullptr},
      {"unit type 3", Bytes{1} + text("u") + Bytes{3}, DecodeErrorKind::InvalidValue, nullptr},
      {"unit type 4294967295", Bytes{1} + text("u") + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       DecodeErrorKind::InvalidValue, nullptr},
      {"variant index with 5th byte 0x10",
       Bytes{1} + text("u") + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x10}, DecodeErrorKind::BadVarint,
       nullptr},
      {"exercise asset 6",
       kEmptyGraph + Bytes{0, 0, 1} + text("e") + text("e") + text("l") + text("c") + text("n") +
           Bytes{0, 0, 6},
       DecodeErrorKind::InvalidValue, nullptr},
      {"transcription link 1",
       kEmptyGraph + Bytes{0, 0, 1} + text("e") + text("e") + text("l") + text("c") + text("n") +
           Bytes{0, 0, 5} + text("t") + Bytes{1, 1},
       DecodeErrorKind::InvalidValue, nullptr},
  };
  for (const Case& c : cases) {
    auto r = read_serialized_library(c.input);
    ASSERT_FALSE(r.has_value()) << c.what;
    EXPECT_EQ(error_kind(r), c.kind) << c.what;
    if (c.text) {
      EXPECT_EQ(r.error().display(), c.text) << c.what;
    }
    // Also covers the cases whose wording is left open by nullptr.
    EXPECT_FALSE(r.error().display().empty()) << c.what;
  }
}

// Each input claims UINT64_MAX elements with only a few bytes behind the count. Space must not be
// reserved for the claim; reading goes on until the bytes run out, hence UnexpectedEnd and not a
// failed allocation. Several inputs hold a complete key or element first, so the end is also met
// inside the loop.
TEST(ReadSerializedLibraryTest, FalseCountsEndWithoutLargeAllocations) {
  const Bytes max_count{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
  const Bytes inputs[] = {
      max_count,                                          // unit types
      Bytes{0} + max_count + text("c"),                   // course lessons, one key then the end
      Bytes{0, 1} + text("c") + max_count + Bytes(8, 1),  // a set
      Bytes(9, 0) + max_count + text("u") + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F},  // weighted list
      with_course(max_count + Bytes(64, 0)),  // a list of dependency ids
  };
  for (const Bytes& input : inputs) {
    EXPECT_EQ(error_kind(read_serialized_library(input)), DecodeErrorKind::UnexpectedEnd)
        << testing::PrintToString(input);
  }
}

TEST(ReadSerializedLibraryTest, RepeatedKeysKeepTheLaterValueAndSetsHoldMembersOnce) {
  // Unit "a" comes first as variant 0 and then as 2, and the later one stands. The set claims
  // three members, x, y and x, of which two remain. Eleven zeros complete the graph's thirteen
  // fields. In the course, five zeros are three empty lists and two absent options; then 1, 2
  // opens metadata with two entries for "k".
  const Bytes input = Bytes{2} + text("a") + Bytes{0} + text("a") + Bytes{2} +  // unit types
                      Bytes{1} + text("c") + Bytes{3} + text("x") + text("y") + text("x") +
                      Bytes(11, 0) + Bytes{1} + text("c") + text("first") + text("n") +
                      Bytes{0, 0, 0, 0, 0} + Bytes{1, 2} + text("k") + Bytes{1} + text("old") +
                      text("k") + Bytes{1} + text("new") + Bytes{0, 0, 0} + Bytes{0, 0};
  auto library = read_serialized_library(input);
  ASSERT_TRUE(library.has_value()) << library.error();
  EXPECT_EQ(library->graph.get_unit_type(UnitId("a")), UnitType::Course);
  auto lessons = library->graph.get_course_lessons(UnitId("c"));
  ASSERT_TRUE(lessons.has_value());
  EXPECT_EQ(**lessons, (UnitIdSet{UnitId("x"), UnitId("y")}));
  const CourseManifest& course = library->course_manifests.at(UnitId("c"));
  EXPECT_EQ(course.id, UnitId("first"));  // the key is not compared with the manifest's id
  EXPECT_EQ(course.metadata, (Metadata{{"k", {"new"}}}));
}

// The reader has to limit its nesting: each level costs only four bytes, so 400,000 bytes describe
// 100,000 levels, enough to exhaust the stack of a recursive reader. Ten levels must still load;
// where between the two the limit lies is not fixed here.
TEST(ReadSerializedLibraryTest, DeepSettingsTreesFailInsteadOfOverflowing) {
  // TextTree settings: root text, then nodes each holding one child under key 0.
  auto nested = [](int depth) {
    Bytes settings{1, 2, 0};
    settings = settings + text("r");
    // The 1 counts the children and the last 0 is the child's key, so the next four bytes are the
    // child itself. The three zeros added after the loop end the chain with a childless node.
    for (int i = 0; i < depth; ++i) settings.insert(settings.end(), {0, 0, 1, 0});
    settings = settings + Bytes{0, 0, 0};
    // Three empty lists and five absent options stand before the settings.
    return with_course(Bytes{0, 0, 0, 0, 0, 0, 0, 0} + settings);
  };
  auto shallow = read_serialized_library(nested(10));
  ASSERT_TRUE(shallow.has_value()) << shallow.error();
  EXPECT_EQ(error_kind(read_serialized_library(nested(100000))), DecodeErrorKind::InvalidValue);
}

}  // namespace
}  // namespace sorvik
