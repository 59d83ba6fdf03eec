// Navbar: the layout of every route. A row of links (Scores and Settings only while a library
// is open) and, below it, the page of the current route.
#pragma once

#include "shell/node.h"

namespace praxboard::components {

shell::Node Navbar();

}  // namespace praxboard::components
