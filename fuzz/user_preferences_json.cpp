// Any text given as user_preferences.json: reading never crashes, and whatever is accepted comes
// back unchanged through the pretty form the store writes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/check.h"
#include "sorvik/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto prefs = sorvik::parse_user_preferences(text);
  if (!prefs) return 0;
  auto pretty = sorvik::to_pretty_json(*prefs);
  if (!pretty) return 0;  // texts that are not valid UTF-8 cannot be written
  auto again = sorvik::parse_user_preferences(*pretty);
  PRAX_CHECK(again && *again == *prefs);
  return 0;
}
