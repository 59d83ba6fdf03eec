// The server-only runner: the same host and page as the desktop window, without a window, for
// end-to-end tests in a browser. It belongs in test executables only, never in the shipped
// program.
//
// Command line of a runner executable:
//   --folder=PATH   the scripted folder picker's next answer (repeatable, in order)
//   --cancel        a cancelled pick as the next answer (repeatable)
// The runner prints one line "shell-runner url=<launch URL> origin=<origin>" on the standard
// output once it serves, then runs until its standard input closes or it gets SIGTERM/SIGINT.
//
//   int main(int argc, char** argv) {
//     return shell::run_server_app(argc, argv, [] { return make_test_session(); });
//   }
#pragma once

#include "shell/desktop.h"

namespace shell {

// Returns the process's exit status: 0 after a normal end, 2 for a bad command line, 1 when
// the server cannot start.
int run_server_app(int argc, char** argv, SessionFactory make_session);

}  // namespace shell
