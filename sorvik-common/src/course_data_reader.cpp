/*
 * Reads primitive values from a byte span by moving one position forward. Varints, booleans and
 * option tags are built on byte(), while floats and text compare their size with remaining() and
 * then take their bytes in one step. Text and ids share utf8_text, whose view into the input is
 * converted before it leaves the class. A failed read may already have moved the position, so
 * decoding cannot resume after an error.
 */
#include "course_data_reader.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "sorvik/file_text.h"

namespace sorvik {

bool is_valid_utf8(std::span<const std::uint8_t> bytes) {
  return is_utf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Decoded<std::uint8_t> CourseDataReader::byte() {
  if (pos_ >= bytes_.size()) return std::unexpected(DecodeErrorKind::UnexpectedEnd);
  return bytes_[pos_++];
}

// Each byte gives its low seven bits, lowest group first, and a set top bit announces another
// byte: 0xAC 0x02 gives 44 + (2 << 7) = 300.
Decoded<std::uint64_t> CourseDataReader::varint() {
  std::uint64_t value = 0;
  for (int i = 0; i < 10; ++i) {
    COURSE_DATA_TRY(b, byte());
    // Nine bytes have supplied 63 bits, so the tenth has room for one; anything above 1 would
    // overflow or continue too far.
    if (i == 9) {
      if (b > 1) return std::unexpected(DecodeErrorKind::BadVarint);
      return value | (std::uint64_t{b} << 63);
    }
    value |= std::uint64_t{b & 0x7Fu} << (7 * i);
    if ((b & 0x80) == 0) return value;
  }
  return std::unexpected(DecodeErrorKind::BadVarint);  // not reached
}

Decoded<std::uint32_t> CourseDataReader::variant_index() {
  std::uint32_t value = 0;
  for (int i = 0; i < 5; ++i) {
    COURSE_DATA_TRY(b, byte());
    if (i == 4) {
      if (b > 0x0F) return std::unexpected(DecodeErrorKind::BadVarint);
      return value | (std::uint32_t{b} << 28);
    }
    value |= std::uint32_t{b & 0x7Fu} << (7 * i);
    if ((b & 0x80) == 0) return value;
  }
  return std::unexpected(DecodeErrorKind::BadVarint);  // not reached
}

Decoded<std::uint32_t> CourseDataReader::variant_below(std::uint32_t variants) {
  COURSE_DATA_TRY(index, variant_index());
  if (index >= variants) return std::unexpected(DecodeErrorKind::InvalidValue);
  return index;
}

Decoded<bool> CourseDataReader::boolean() {
  COURSE_DATA_TRY(b, byte());
  if (b > 1) return std::unexpected(DecodeErrorKind::BadBool);
  return b == 1;
}

Decoded<float> CourseDataReader::float32() {
  if (remaining() < 4) return std::unexpected(DecodeErrorKind::UnexpectedEnd);
  std::uint32_t bits = 0;
  // Assembles the bytes lowest first whatever the host's byte order: 00 00 80 3F becomes
  // 0x3F800000, which is 1.0f.
  for (int k = 0; k < 4; ++k) bits |= std::uint32_t{bytes_[pos_ + k]} << (8 * k);
  pos_ += 4;
  return std::bit_cast<float>(bits);
}

Decoded<std::string_view> CourseDataReader::utf8_text() {
  COURSE_DATA_TRY(length, varint());
  // Comparing with remaining() instead of adding to pos_ cannot overflow, and it guarantees that
  // the cast to size_t below loses nothing.
  if (length > remaining()) return std::unexpected(DecodeErrorKind::UnexpectedEnd);
  const auto bytes = bytes_.subspan(pos_, static_cast<std::size_t>(length));
  if (!is_valid_utf8(bytes)) return std::unexpected(DecodeErrorKind::BadUtf8);
  pos_ += bytes.size();
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Decoded<std::string> CourseDataReader::text() {
  COURSE_DATA_TRY(view, utf8_text());
  return std::string(view);
}

Decoded<sorvik::UnitId> CourseDataReader::id() {
  COURSE_DATA_TRY(view, utf8_text());
  return sorvik::UnitId(view);
}

Decoded<bool> CourseDataReader::option_tag() {
  COURSE_DATA_TRY(b, byte());
  if (b > 1) return std::unexpected(DecodeErrorKind::BadOption);
  return b == 1;
}

}  // namespace sorvik
