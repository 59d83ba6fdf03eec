// Home: the start page with the product name and its motto.
#pragma once

#include "shell/node.h"

namespace praxboard::views {

shell::Node Home();

}  // namespace praxboard::views
