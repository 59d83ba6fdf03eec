// The desktop window: a GTK 3 window with a WebKitGTK web view showing one AppSession.
//
// `run_desktop_app` starts the loopback host, installs the native folder picker, opens the
// window and runs its event loop on the calling (main) thread. It never returns: when the
// window closes, the loop ends and the process exits with status 0. A failure to start (no
// display, no port) ends the process with status 1 and a message on the standard error stream.
//
//   int main() {
//     shell::DesktopOptions options;
//     options.title = "Praxboard";
//     options.data_dir = data_dir;
//     shell::run_desktop_app(options, [] { return make_app_session(); });
//   }
//
// The web view only ever shows the app's own origin: navigation elsewhere is refused, and
// http(s) links the user follows open in the desktop's default browser instead.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "shell/app_session.h"

namespace shell {

struct DesktopOptions {
  std::string title;               // the window's title (and the page's)
  std::filesystem::path data_dir;  // the web view's own data (cookies, caches, storage)
  int width = 1280;
  int height = 860;
};

// Called once, on the main thread, after the toolkit and the folder picker are set up.
using SessionFactory = std::function<std::unique_ptr<AppSession>()>;

[[noreturn]] void run_desktop_app(const DesktopOptions& options, SessionFactory make_session);

}  // namespace shell
