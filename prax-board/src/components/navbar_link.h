// NavbarLink: one link of the navigation bar, underlined while its route is the current one.
#pragma once

#include <string>

#include "route.h"
#include "shell/node.h"

namespace praxboard::components {

struct NavbarLinkProps {
  std::string label;
  Route to;
  friend bool operator==(const NavbarLinkProps&, const NavbarLinkProps&) = default;
};

shell::Node NavbarLink(const NavbarLinkProps& props);

}  // namespace praxboard::components
