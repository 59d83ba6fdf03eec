// AppHost: serves one AppSession to pages over the loopback server, on the main thread.
//
// The host owns the session and a LoopbackServer on 127.0.0.1. Page events and route changes
// arrive on the server's thread and are handed to the main context of the thread that created
// the host (its GLib thread-default context, else the global default one); there the host calls
// the session one message at a time, re-renders after each change and sends the new page state
// to every connected page. A handler that runs a nested main loop (a modal dialog) does not see
// other messages dispatched inside it: they wait until it returns.
//
//   auto host = shell::AppHost::start({.title = "Praxboard"}, std::move(session));
//   if (!host) { ... host.error() ... }
//   webkit_web_view_load_uri(view, (*host)->launch_url().c_str());
//   g_main_loop_run(loop);
#pragma once

#include <cstddef>
#include <expected>
#include <memory>
#include <string>

#include "shell/app_session.h"

namespace shell {

// Assets are those of the catalogue beside the executable (shell/assets.h), served under their
// content-hashed names.
struct HostOptions {
  std::string title;                        // the page's <title>
  std::size_t max_message_bytes = 1 << 20;  // a page message above this closes its connection
};

class AppHost {
 public:
  // Starts the server. Must be called on the main thread, which must then run its main loop.
  static std::expected<std::unique_ptr<AppHost>, std::string> start(
      HostOptions options, std::unique_ptr<AppSession> session);
  virtual ~AppHost() = default;

  // The URL to open the page with. It carries the per-launch token; the page then keeps it in a
  // cookie, so the address the user sees is only the route.
  virtual std::string launch_url() const = 0;
  // "http://127.0.0.1:<port>": the only origin the page may have.
  virtual std::string origin() const = 0;
};

}  // namespace shell
