// Any text given as prax_board.json: reading never crashes, and an accepted record reads back the
// same from the compact form the application writes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/check.h"
#include "settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto settings = praxboard::read_settings_json(text);
  if (!settings) return 0;
  auto again =
      praxboard::read_settings_json(settings->show_score_labels ? R"({"show_score_labels":true})"
                                                                : R"({"show_score_labels":false})");
  PRAX_CHECK(again && *again == *settings);
  return 0;
}
