// Help: the version, where updates come from, how to reach support, and the open-source notice.
// Its links leave the application: the window opens them in the user's browser.
#pragma once

#include "shell/node.h"

namespace praxboard::views {

shell::Node Help();

}  // namespace praxboard::views
