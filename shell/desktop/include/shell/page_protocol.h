// The messages between the page runtime and the host, as JSON text frames. Public so that
// benchmarks and fuzzers can write and read the messages the host exchanges with its pages.
//
//   host → page:  {"type":"render","body":"…","head":[{"kind":"link","rel":…,"href":…} |
//                  {"kind":"style","css":…}],"path":"/…","scripts":["…"]}
//   page → host:  {"type":"event","id":"h12","data":{"value":…}}
//                 {"type":"navigate","path":"/…"}
// Anything else a page sends is not a message and is dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "shell/app_session.h"

namespace shell {

struct PageEvent {
  std::string handler_id;
  std::string data_json;  // a JSON object
};
struct PageNavigate {
  std::string path;  // starts with '/'
};
using PageMessage = std::variant<PageEvent, PageNavigate>;

std::string encode_render(const PageState& page);
// Empty for text that is not JSON, not an object, of an unknown type, or with missing or
// ill-typed fields.
std::optional<PageMessage> decode_page_message(std::string_view text);

// A path the host forwards to the session: starts with one '/', no control characters, bounded.
bool valid_route_path(std::string_view path);

}  // namespace shell
