// Built-in course data: turning the embedded byte block and its key back into a
// SerializedCourseLibrary.
//
// The block is the compact encoding of one library, combined byte by byte with a repeating key.
// Decoding is one forward pass over the combined buffer; nothing decoded points into it (texts are
// copied, ids interned). Both steps run on the caller's thread and share only the intern table.
//
//   auto plain = deobfuscate_course_data(block, key);
//   if (!plain) return std::unexpected(plain.error());
//   auto library = read_serialized_library(*plain);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sorvik/error.h"
#include "sorvik/serialized_library.h"

namespace sorvik {

// Output byte i = data[i] XOR key[i mod key size]. Requires a non-empty key (aborts otherwise).
// Applying it twice with the same key gives back the data.
std::vector<std::uint8_t> combine_with_key(std::span<const std::uint8_t> data,
                                           std::span<const std::uint8_t> key);

// combine_with_key, or the error "course data obfuscation key cannot be empty".
sorvik::Result<std::vector<std::uint8_t>> deobfuscate_course_data(
    std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);

enum class DecodeErrorKind : std::uint8_t {
  UnexpectedEnd,  // a read past the last byte
  BadVarint,      // a varint longer than its type allows, or an oversized last byte
  BadBool,        // a bool byte other than 0 or 1
  BadUtf8,        // text bytes that are not valid UTF-8
  BadOption,      // an option tag other than 0 or 1
  InvalidValue,   // a variant index beyond its choice, or a value nested too deeply
};

// The decoder's error kind; find it on an Error with error.kind<DecodeError>().
class DecodeError final : public sorvik::ErrorKind {
 public:
  explicit DecodeError(DecodeErrorKind kind) : kind_(kind) {}
  DecodeErrorKind kind() const { return kind_; }
  std::string display() const override;
  std::string debug() const override;
  const sorvik::Error* source() const override { return nullptr; }

 private:
  DecodeErrorKind kind_;
};

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF):
// the test every decoded text and id must pass.
bool is_valid_utf8(std::span<const std::uint8_t> bytes);

// Decodes one library from the start of `bytes`; bytes after it are ignored. The first failure
// ends decoding and nothing partial is returned. Values are taken as stored: ids without
// manifests, weights outside [0, 1] or NaN are not errors. Repeated map keys keep the later value;
// repeated set members are held once. A stored count never pre-sizes more than 1 MiB of elements,
// nor more elements than bytes remain.
sorvik::Result<sorvik::SerializedCourseLibrary> read_serialized_library(
    std::span<const std::uint8_t> bytes);

}  // namespace sorvik
