/*
 * Puts the page of the local server into a GTK window and decides what its web view may load.
 * Startup is a chain in which each step needs the one before: toolkit, window, folder picker,
 * session, server, web view, then the main loop. While the loop runs, decide_policy passes each
 * address to the judge functions and carries out their verdict. Closing the window ends the loop,
 * and the rest is torn down by hand before the process exits.
 */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "native_folder_picker.h"
#include "navigation_policy.h"
#include "shell/app_host.h"
#include "shell/desktop.h"
#include "shell/folder_picker.h"

namespace shell {
namespace {

// Passed by address to decide_policy, so it must live as long as the view can emit signals; it
// sits in run_desktop_app's frame, which is never left by a return.
struct WindowState {
  std::string origin;  // "http://127.0.0.1:<port>"
};

void open_outside(GtkWidget* view, const char* uri) {
  GError* error = nullptr;
  GtkWidget* top = gtk_widget_get_toplevel(view);
  // The top-level lookup returns the topmost widget even when that is not a window, hence the
  // check. A failed launch is only logged and the app goes on.
  if (!gtk_show_uri_on_window(GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr, uri, GDK_CURRENT_TIME,
                              &error)) {
    std::fprintf(stderr, "cannot open %s: %s\n", uri, error->message);
    g_error_free(error);
  }
}

// Top-level navigation stays on the app's origin. Frames inside the page (an embedded video)
// may load what the page gives them; a user's click on an outside web link opens the browser.
gboolean decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                       WebKitPolicyDecisionType type, gpointer data) {
  const auto* state = static_cast<const WindowState*>(data);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
    // Both kinds carry a navigation decision and share this code; new_window tells the judge which
    // one it is.
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
      auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(navigation);
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
      const bool clicked = webkit_navigation_action_get_navigation_type(action) ==
                           WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
      switch (detail::judge_navigation(uri ? uri : "", state->origin, new_window, clicked)) {
        case detail::Navigation::Allow:
          webkit_policy_decision_use(decision);
          break;
        case detail::Navigation::OpenOutside:
          webkit_policy_decision_ignore(decision);
          open_outside(GTK_WIDGET(view), uri);
          break;
        case detail::Navigation::Refuse:
          webkit_policy_decision_ignore(decision);
          break;
      }
      // TRUE tells WebKit that the decision is made, so its default handler does not run.
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      // The address is judged a second time when the response arrives, but only for the document
      // of the main frame; images, scripts and embedded frames pass.
      if (webkit_response_policy_decision_is_main_frame_main_resource(response)) {
        const char* uri =
            webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
        if (detail::judge_main_response(uri ? uri : "", state->origin) !=
            detail::Navigation::Allow) {
          webkit_policy_decision_ignore(decision);
          return TRUE;
        }
      }
      webkit_policy_decision_use(decision);
      return TRUE;
    }
    default:
      // FALSE leaves other decision types to WebKit's default handler.
      return FALSE;
  }
}

[[noreturn]] void fail(std::string_view what) {
  // A string_view need not end in a null byte, so its length is passed as the precision.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
  std::exit(1);
}

}  // namespace

void run_desktop_app(const DesktopOptions& options, SessionFactory make_session) {
  // gtk_init would end the process by itself without a display; the checking form returns, so the
  // failure gets this message and status.
  if (!gtk_init_check(nullptr, nullptr)) fail("cannot open the display");

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), options.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), options.width, options.height);
  // Installed before make_session runs, so the session can rely on a picker from its start.
  install_folder_picker(detail::make_native_folder_picker(GTK_WINDOW(window)));

  HostOptions host_options;
  host_options.title = options.title;
  auto host = AppHost::start(host_options, make_session());
  if (!host) fail("cannot start the page server: " + host.error());

  WindowState state{(*host)->origin()};
  // Named strings keep the character pointers below valid during the call. A data_dir of "/d"
  // gives "/d" and "/d/cache"; an empty one passes null, which selects WebKit's default folders.
  const std::string data_dir = options.data_dir.string();
  const std::string cache_dir = (options.data_dir / "cache").string();
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
      "base-data-directory", data_dir.empty() ? nullptr : data_dir.c_str(), "base-cache-directory",
      data_dir.empty() ? nullptr : cache_dir.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  // The context holds its own reference to the manager, and the view its own to the context, so
  // the local ones are dropped.
  g_object_unref(data);
  GtkWidget* view = webkit_web_view_new_with_context(context);
  g_object_unref(context);
  // Connected before the first load, so that this load is judged as well.
  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), &state);

  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), (*host)->launch_url().c_str());
  gtk_widget_show_all(window);

  gtk_main();

  // Done by hand because std::exit does not run the destructors of local variables.
  host->reset();  // stops the server and ends the session on the main thread
  // The picker was made for the window, which has been destroyed by now.
  install_folder_picker(nullptr);
  std::exit(0);
}

}  // namespace shell
