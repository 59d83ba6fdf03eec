// A small application for the host's browser and window tests, written directly against the
// AppSession seam: a counter, a list that grows and shrinks, two routes in a layout, a handler
// that fails into an error panel, one-shot scripts, a handler that runs a nested main loop (as a
// modal dialog does), the folder picker, and a page of ~500 elements for the benchmark.
#pragma once

#include <memory>

#include "shell/app_session.h"

namespace shell_test {

std::unique_ptr<shell::AppSession> make_test_session();

}  // namespace shell_test
