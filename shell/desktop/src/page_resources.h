// The page runtime's scripts, built into the program so that the page never lacks them.
// Each is served at "/_shell/<stem>-<content hash>.js" and may be cached for good.
#pragma once

#include <string_view>

namespace shell::detail {

struct EmbeddedScript {
  std::string_view served_path;
  std::string_view body;
};

extern const EmbeddedScript kIdiomorphScript;  // the DOM morphing library (npm idiomorph)
extern const EmbeddedScript kRuntimeScript;    // page/runtime.js

}  // namespace shell::detail
