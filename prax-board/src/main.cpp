// The program: prepares the web view's data folder and hands control to the desktop window,
// which shows App until the window closes.
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app.h"
#include "shell/app_session.h"
#include "shell/desktop.h"

int main() {
  const char* base = g_get_user_data_dir();
  std::filesystem::path data_dir = (base != nullptr && *base != '\0') ? base : g_get_tmp_dir();
  data_dir /= "Praxboard";

  std::error_code error;
  std::filesystem::create_directories(data_dir, error);
  if (error) {
    std::fprintf(stderr, "Failed to create data directory: %s\n", error.message().c_str());
    std::exit(1);
  }

  shell::DesktopOptions options;
  options.title = "Praxboard";
  options.data_dir = data_dir;
  shell::run_desktop_app(options, [] { return shell::AppSession::create(praxboard::App); });
}
