// The test application served without a window, for the browser tests.
#include "shell/server_runner.h"
#include "test_session.h"

int main(int argc, char** argv) {
  return shell::run_server_app(argc, argv, [] { return shell_test::make_test_session(); });
}
