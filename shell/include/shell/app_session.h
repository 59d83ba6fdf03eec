// AppSession: the seam between the reactive runtime and whatever shows it (the loopback server
// with its page runtime, or the headless renderer of the tests).
//
// A session mounts one root component and owns its reactive state. The host asks for the page's
// state, forwards page events and route changes, and is told when something needs re-rendering.
// Every call happens on the main thread.
//
//   auto session = shell::AppSession::create(App);
//   session->set_on_change([&] { host.schedule_flush(); });
//   PageState page = session->render();            // full body markup, head, path, scripts
//   session->dispatch_event("h17", R"({"value":"abc"})");
//   session->navigate("/practice/");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class Node;

// A <link> or <style> element the application declared for the document head.
struct HeadItem {
  enum class Kind { Link, Style } kind;
  std::string rel;   // Link: e.g. "stylesheet", "icon"
  std::string href;  // Link: e.g. "/assets/app-3f2a9c.css"
  std::string css;   // Style: the element's text
  friend bool operator==(const HeadItem&, const HeadItem&) = default;
};

// Everything the page needs to show the current state.
struct PageState {
  std::string body_html;             // the root's markup, to morph <body>'s content to
  std::vector<HeadItem> head;        // in declaration order
  std::string path;                  // the current route's path, e.g. "/practice"; the page's
                                     // address follows it
  std::vector<std::string> scripts;  // one-shot scripts to evaluate once, in order (drained)
};

class AppSession {
 public:
  virtual ~AppSession() = default;

  // A session whose root is the component `root` (inside the session's own error boundary).
  // Nothing renders before the first render().
  static std::unique_ptr<AppSession> create(Node (*root)());

  // Re-renders what is dirty and returns the whole page state. Called while a handler runs (from
  // a nested main loop), it renders nothing new; the change is announced again when the handler
  // has returned.
  virtual PageState render() = 0;
  // Runs the handler with this id; `event_json` is {"value": ...} for input/change events, {}
  // for clicks. Unknown ids are ignored. Errors go to the nearest error boundary.
  virtual void dispatch_event(std::string_view handler_id, std::string_view event_json) = 0;
  // The address changed (the user's back/forward or a typed path).
  virtual void navigate(std::string_view path) = 0;
  // Called (on the main thread) after a change that needs render(); the host coalesces calls.
  virtual void set_on_change(std::function<void()> callback) = 0;
};

}  // namespace shell
