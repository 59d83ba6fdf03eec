// The reactive signal through which the kit's components share the open course library.
#pragma once

#include "shell/signal.h"
#include "sorvik-common/context.h"

namespace sorvik_ui {

// Read while rendering (subscribes the reader); written by handlers around one
// `LibraryContext` operation at a time, never while a callback property runs.
using LibrarySignal = shell::Signal<sorvik::LibraryContext>;

}  // namespace sorvik_ui
