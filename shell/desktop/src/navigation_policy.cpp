/*
 * Decides by address prefix, window and click whether the view loads an address, refuses it or
 * hands it to the browser.
 */
#include "navigation_policy.h"

namespace shell::detail {

bool has_origin(std::string_view uri, std::string_view origin) {
  if (!uri.starts_with(origin)) return false;
  std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

Navigation judge_navigation(std::string_view uri, std::string_view origin, bool new_window,
                            bool link_click) {
  const bool ours = has_origin(uri, origin);
  if (ours && !new_window) return Navigation::Allow;
  if (new_window || link_click) {
    const bool web = uri.starts_with("http://") || uri.starts_with("https://");
    // Other schemes, and new windows on our own origin, are refused.
    return web && !ours ? Navigation::OpenOutside : Navigation::Refuse;
  }
  return Navigation::Allow;
}

Navigation judge_main_response(std::string_view uri, std::string_view origin) {
  return has_origin(uri, origin) ? Navigation::Allow : Navigation::Refuse;
}

}  // namespace shell::detail
