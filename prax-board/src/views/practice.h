// Practice: the exercise on screen once a library is open; before that, the welcome panel that
// asks for the library folder.
#pragma once

#include "shell/node.h"

namespace praxboard::views {

shell::Node Practice();

}  // namespace praxboard::views
