// The asset files the application refers to, by their path in the folder `assets` beside the
// executable. The page fetches each under its served, content-hashed name.
//
//   head_link("icon", FAVICON.url())   // "/assets/favicon-<hash>.ico"
#pragma once

#include <string>
#include <string_view>

namespace praxboard {

struct Asset {
  std::string_view path;  // relative to the assets folder
  // "/assets/" + the served name.
  std::string url() const;
  friend bool operator==(const Asset&, const Asset&) = default;
};

inline constexpr Asset FAVICON{"favicon.ico"};
inline constexpr Asset UI_TAILWIND_CSS{"sorvik-ui/tailwind.css"};
inline constexpr Asset TAILWIND_CSS{"tailwind.css"};

}  // namespace praxboard
