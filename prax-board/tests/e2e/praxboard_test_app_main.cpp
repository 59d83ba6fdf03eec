// The application served without a window, for the browser tests: the scripted folder picker
// answers from the command line (see shell/server_runner.h).
#include "app.h"
#include "shell/app_session.h"
#include "shell/server_runner.h"

int main(int argc, char** argv) {
  return shell::run_server_app(argc, argv,
                               [] { return shell::AppSession::create(praxboard::App); });
}
