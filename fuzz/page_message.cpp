// Any text as a WebSocket message from the page: decoding never crashes, an event's data is a
// JSON object, and a navigation's path is one the host accepts.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

#include "base/check.h"
#include "shell/page_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)shell::valid_route_path(text);
  auto message = shell::decode_page_message(text);
  if (!message) return 0;
  if (const auto* event = std::get_if<shell::PageEvent>(&*message)) {
    auto json = nlohmann::json::parse(event->data_json, nullptr, false);
    PRAX_CHECK(json.is_object() && !event->handler_id.empty());
  } else {
    PRAX_CHECK(shell::valid_route_path(std::get<shell::PageNavigate>(*message).path));
  }
  return 0;
}
