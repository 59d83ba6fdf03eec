// A small application built from the shell for the host's browser and window tests: a counter,
// a list that grows and shrinks, routes in a layout, a handler that fails to the error boundary,
// one-shot scripts, head links and styles, a handler that runs a nested main loop (as a modal
// dialog does), the folder picker, and a page of about 500 elements for the benchmark.
#pragma once

#include "shell/node.h"

namespace shell_test {

inline constexpr int kBenchRows = 125;  // four elements each

shell::Node TestApp();

}  // namespace shell_test
