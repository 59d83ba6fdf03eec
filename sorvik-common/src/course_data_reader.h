// CourseDataReader: the forward-only reader of the course data's primitive kinds, and the
// building blocks (options, lists, sets, maps) that the record decoders combine.
//
// Every read either consumes its bytes and yields the value, or yields the DecodeErrorKind that
// ends decoding. The reader never looks back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sorvik-common/course_data.h"
#include "sorvik/records.h"
#include "sorvik/unit_id.h"

namespace sorvik {

template <class T>
using Decoded = std::expected<T, DecodeErrorKind>;

// Evaluates a Decoded expression; on failure returns its error from the enclosing function,
// otherwise binds the value to `name`.
#define COURSE_DATA_TRY(name, expr)                                    \
  auto name##_decoded = (expr);                                        \
  if (!name##_decoded) return std::unexpected(name##_decoded.error()); \
  auto name = std::move(*name##_decoded)

class CourseDataReader {
 public:
  // The reader views `bytes`, which must outlive it.
  explicit CourseDataReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  explicit CourseDataReader(std::vector<std::uint8_t>&&) = delete;

  std::size_t remaining() const { return bytes_.size() - pos_; }

  Decoded<std::uint8_t> byte();
  // Unsigned 64-bit varint: at most 10 bytes, the 10th only 0 or 1.
  Decoded<std::uint64_t> varint();
  // Variant index: a 32-bit varint of at most 5 bytes, the 5th at most 15.
  Decoded<std::uint32_t> variant_index();
  // A variant index that must be below `variants` (else InvalidValue).
  Decoded<std::uint32_t> variant_below(std::uint32_t variants);
  Decoded<bool> boolean();
  Decoded<float> float32();
  Decoded<std::string> text();
  Decoded<sorvik::UnitId> id();
  // An option tag: true when a value follows.
  Decoded<bool> option_tag();

  // How many elements of `element_size` bytes a stored count may pre-size: none when fewer bytes
  // remain than the count says, and never more than 1 MiB worth.
  std::size_t presize(std::uint64_t count, std::size_t element_size) const {
    if (count > remaining()) return 0;
    const std::size_t cap = std::max<std::size_t>(1, (std::size_t{1} << 20) / element_size);
    return static_cast<std::size_t>(std::min<std::uint64_t>(count, cap));
  }

 private:
  // A length-prefixed run of UTF-8 bytes, viewed in place.
  Decoded<std::string_view> utf8_text();

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

template <class ReadOne>
auto read_optional(CourseDataReader& in, ReadOne read_one)
    -> Decoded<std::optional<typename decltype(read_one(in))::value_type>> {
  using T = typename decltype(read_one(in))::value_type;
  COURSE_DATA_TRY(present, in.option_tag());
  if (!present) return std::optional<T>();
  COURSE_DATA_TRY(value, read_one(in));
  return std::optional<T>(std::move(value));
}

template <class ReadOne>
auto read_list(CourseDataReader& in, ReadOne read_one)
    -> Decoded<std::vector<typename decltype(read_one(in))::value_type>> {
  using T = typename decltype(read_one(in))::value_type;
  COURSE_DATA_TRY(count, in.varint());
  std::vector<T> out;
  out.reserve(in.presize(count, sizeof(T)));
  for (std::uint64_t i = 0; i < count; ++i) {
    COURSE_DATA_TRY(value, read_one(in));
    out.push_back(std::move(value));
  }
  return out;
}

// A set: members inserted in stored order, repeats held once.
template <class Set, class ReadOne>
Decoded<Set> read_set(CourseDataReader& in, ReadOne read_one) {
  COURSE_DATA_TRY(count, in.varint());
  Set out;
  if constexpr (requires { out.reserve(std::size_t{}); }) {
    out.reserve(in.presize(count, sizeof(typename Set::value_type)));
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    COURSE_DATA_TRY(value, read_one(in));
    out.insert(std::move(value));
  }
  return out;
}

// A map: pairs in stored order, a repeated key keeps the later value.
template <class Map, class ReadKey, class ReadValue>
Decoded<Map> read_map(CourseDataReader& in, ReadKey read_key, ReadValue read_value) {
  COURSE_DATA_TRY(count, in.varint());
  Map out;
  if constexpr (requires { out.reserve(std::size_t{}); }) {
    out.reserve(in.presize(count, sizeof(typename Map::value_type)));
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    COURSE_DATA_TRY(key, read_key(in));
    COURSE_DATA_TRY(value, read_value(in));
    out.insert_or_assign(std::move(key), std::move(value));
  }
  return out;
}

// Record decoders, each reading the fields in their stored order.
Decoded<sorvik::WeightedId> read_weighted_id(CourseDataReader& in);
Decoded<sorvik::TextAsset> read_text_asset(CourseDataReader& in);
Decoded<sorvik::ExerciseAsset> read_exercise_asset(CourseDataReader& in);
Decoded<sorvik::CourseSettings> read_course_settings(CourseDataReader& in);
Decoded<sorvik::Metadata> read_metadata(CourseDataReader& in);
Decoded<sorvik::CourseManifest> read_course_manifest(CourseDataReader& in);
Decoded<sorvik::LessonManifest> read_lesson_manifest(CourseDataReader& in);
Decoded<sorvik::ExerciseManifest> read_exercise_manifest(CourseDataReader& in);

// Settings trees deeper than this are InvalidValue rather than a stack overflow.
inline constexpr int kMaxSettingsDepth = 256;

}  // namespace sorvik
