// The test application served without a window, for the browser tests.
#include "shell/app_session.h"
#include "shell/server_runner.h"
#include "test_app.h"

int main(int argc, char** argv) {
  return shell::run_server_app(argc, argv,
                               [] { return shell::AppSession::create(shell_test::TestApp); });
}
