/*
 * Translates between page state and the JSON text exchanged with the page. Outgoing state becomes
 * one "render" message; incoming text is checked field by field and becomes an event or a
 * navigation, or nullopt at the first thing that does not fit. Route paths are checked by a
 * function of their own, which the decoder applies to navigations.
 */
#include "shell/page_protocol.h"

#include <nlohmann/json.hpp>

namespace shell {
namespace {
constexpr std::size_t kMaxHandlerId = 128;
constexpr std::size_t kMaxPath = 4096;
}  // namespace

bool valid_route_path(std::string_view path) {
  if (path.empty() || path.size() > kMaxPath || path.front() != '/') return false;
  if (path.size() > 1 && path[1] == '/') return false;
  for (char c : path) {
    // Without the cast, UTF-8 bytes above 0x7f would be negative where char is signed and count as
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string encode_render(const PageState& page) {
  nlohmann::json head = nlohmann::json::array();
  for (const auto& item : page.head) {
    if (item.kind == HeadItem::Kind::Link) {
      head.push_back({{"kind", "link"}, {"rel", item.rel}, {"href", item.href}});
    } else {
      head.push_back({{"kind", "style"}, {"css", item.css}});
    }
  }
  nlohmann::json message = {{"type", "render"},
                            {"body", page.body_html},
                            {"head", std::move(head)},
                            {"path", page.path},
                            {"scripts", page.scripts}};
  // Invalid UTF-8 in markup is replaced rather than aborting the send.
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PageMessage> decode_page_message(std::string_view text) {
  // With exceptions off, broken JSON gives a discarded value, which the object test below turns
  // away too.
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  auto type = json.find("type");
  if (type == json.end() || !type->is_string()) return std::nullopt;
  if (*type == "event") {
    auto id = json.find("id");
    if (id == json.end() || !id->is_string()) return std::nullopt;
    const auto& id_text = id->get_ref<const std::string&>();
    if (id_text.empty() || id_text.size() > kMaxHandlerId) return std::nullopt;
    auto data = json.find("data");
    if (data != json.end() && !data->is_object()) return std::nullopt;
    // Missing data becomes "{}", so the receiver gets the text of an object either way.
    return PageEvent{id_text, data == json.end() ? std::string("{}") : data->dump()};
  }
  if (*type == "navigate") {
    auto path = json.find("path");
    if (path == json.end() || !path->is_string()) return std::nullopt;
    const auto& path_text = path->get_ref<const std::string&>();
    if (!valid_route_path(path_text)) return std::nullopt;
    return PageNavigate{path_text};
  }
  return std::nullopt;
}

}  // namespace shell
