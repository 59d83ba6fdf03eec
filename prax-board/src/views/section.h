// The heading and body of a page section, shared by the Settings and Help pages.
#pragma once

#include <string_view>

#include "shell/node.h"

namespace praxboard::views {

inline shell::Element section_heading(std::string_view title) {
  return shell::div().cls("m-4 p-2 text-xl border-b-2")(title);
}

inline shell::Element section_body() { return shell::div().cls("m-4 p-2 text-l"); }

}  // namespace praxboard::views
