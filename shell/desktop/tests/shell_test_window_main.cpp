// The test application in the desktop window, for the window test. Usage: <data folder>.
#include <cstdio>

#include "shell/app_session.h"
#include "shell/desktop.h"
#include "test_app.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  shell::DesktopOptions options;
  options.title = "Shell Window Test";
  options.data_dir = argv[1];
  shell::run_desktop_app(options, [] { return shell::AppSession::create(shell_test::TestApp); });
}
