// Any bytes as the built-in course data: combined with a key and decoded, they never crash the
// decoder; what decodes is encoded and decoded again to the same bytes, so the decoder and the
// course compiler's encoder agree on every value the decoder accepts.
#include "sorvik-common/course_data.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/check.h"
#include "course_data_writer.h"

namespace {
constexpr std::array<std::uint8_t, 64> kKey = [] {
  std::array<std::uint8_t, 64> key{};
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return key;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is the plain encoding; the program stores it combined with its key.
  const std::vector<std::uint8_t> block = sorvik::combine_with_key({data, size}, kKey);
  auto plain = sorvik::deobfuscate_course_data(block, kKey);
  PRAX_CHECK(plain && std::equal(plain->begin(), plain->end(), data, data + size));
  auto library = sorvik::read_serialized_library(*plain);
  if (!library) return 0;
  const std::vector<std::uint8_t> encoded = course_compiler::write_serialized_library(*library);
  auto again = sorvik::read_serialized_library(encoded);
  PRAX_CHECK(again && course_compiler::write_serialized_library(*again) == encoded);
  return 0;
}
