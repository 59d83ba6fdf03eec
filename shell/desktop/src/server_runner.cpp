/*
 * Runs the app without a window for a test harness. Folder answers come from the command line, the
 * addresses go to standard output, and a GLib main loop then runs until a signal or the end of
 * standard input stops it.
 */
#include "shell/server_runner.h"

#include <glib-unix.h>
#include <glib.h>

#include <cstdio>
#include <string_view>

#include "shell/app_host.h"
#include "shell/folder_picker.h"

namespace shell {

int run_server_app(int argc, char** argv, SessionFactory make_session) {
  auto picker = std::make_shared<ScriptedFolderPicker>();
  HostOptions options;
  options.title = "shell test runner";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--folder=")) {
      // "--folder=" has 9 characters, so "--folder=/tmp/a" gives "/tmp/a". Answers keep the order
      // of the arguments.
      picker->answers.emplace_back(std::filesystem::path(arg.substr(9)));
    } else if (arg == "--cancel") {
      picker->answers.emplace_back(std::nullopt);
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
      return 2;
    }
  }
  install_folder_picker(picker);

  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  auto host = AppHost::start(options, make_session());
  if (!host) {
    std::fprintf(stderr, "cannot start the server: %s\n", host.error().c_str());
    return 1;
  }
  std::printf("shell-runner url=%s origin=%s\n", (*host)->launch_url().c_str(),
              (*host)->origin().c_str());
  // Output to a pipe is buffered, so a harness waiting for this line would not see it otherwise.
  std::fflush(stdout);

  auto quit = [](gpointer data) -> gboolean {
    g_main_loop_quit(static_cast<GMainLoop*>(data));
    return G_SOURCE_REMOVE;
  };
  g_unix_signal_add(SIGTERM, quit, loop);
  g_unix_signal_add(SIGINT, quit, loop);
  // The harness holds our standard input open while it needs us: its end is ours.
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(
      input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
      [](GIOChannel* channel, GIOCondition, gpointer data) -> gboolean {
        char buffer[256];
        gsize read = 0;
        GIOStatus status = g_io_channel_read_chars(channel, buffer, sizeof buffer, &read, nullptr);
        // Input that does arrive is read and discarded; only its end or an error counts.
        if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
          g_main_loop_quit(static_cast<GMainLoop*>(data));
          return G_SOURCE_REMOVE;
        }
        return G_SOURCE_CONTINUE;
      },
      loop);
  // Reads raw bytes: under the default UTF-8 encoding, invalid input would be an error and quit
  // the loop.
  g_io_channel_set_encoding(input, nullptr, nullptr);

  g_main_loop_run(loop);
  // The host goes first, while the picker is still installed.
  host->reset();
  install_folder_picker(nullptr);
  g_io_channel_unref(input);
  g_main_loop_unref(loop);
  return 0;
}

}  // namespace shell
