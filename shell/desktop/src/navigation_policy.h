// What the web view does with a navigation: the top-level page only ever shows the app's origin.
#pragma once

#include <string_view>

namespace shell::detail {

enum class Navigation {
  Allow,        // load it
  Refuse,       // stay where the view is
  OpenOutside,  // stay, and open the address in the desktop's browser
};

// Whether `uri` is on `origin` ("http://127.0.0.1:<port>"), and not merely starts like it.
bool has_origin(std::string_view uri, std::string_view origin);

// A navigation request of the page or of a frame inside it. Frames may load what the page gives
// them (an embedded video); the main frame's response is checked by `judge_main_response`.
Navigation judge_navigation(std::string_view uri, std::string_view origin, bool new_window,
                            bool link_click);

// The main frame's response: only the app's origin is shown.
Navigation judge_main_response(std::string_view uri, std::string_view origin);

}  // namespace shell::detail
