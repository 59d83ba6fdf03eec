// Settings: the score-label checkbox, saved to the library's settings file, and the list of
// mastered courses and lessons with their "Remove" buttons.
#pragma once

#include "context.h"
#include "shell/component.h"
#include "shell/node.h"

namespace praxboard::views {

shell::Node Settings();

// Writes the current settings to the open library's settings file; nothing without a library.
// A failure carries the error's outermost message, for the error boundary.
shell::Result<void> persist_settings(const AppContext& ctx);

}  // namespace praxboard::views
