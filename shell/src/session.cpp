/*
 * Gives the host one page session over a Runtime: events, navigation and the change callback are
 * passed straight on, and render() brings the runtime up to date and collects the page from it.
 */
#include <memory>

#include "runtime.h"
#include "shell/app_session.h"

namespace shell {

namespace {

class Session final : public AppSession {
 public:
  explicit Session(Node root) : runtime_(detail::Runtime::create(std::move(root))) {}

  PageState render() override {
    // The flush comes first, since the renders and effects it runs can change the markup, the path
    // and the queued scripts read below.
    runtime_->flush();
    PageState page;
    page.body_html = runtime_->body_html(&page.head);
    page.path = runtime_->path();
    page.scripts = runtime_->take_scripts();
    return page;
  }
  void dispatch_event(std::string_view handler_id, std::string_view event_json) override {
    runtime_->dispatch(handler_id, event_json);
  }
  void navigate(std::string_view path) override { runtime_->navigate(std::string(path)); }
  void set_on_change(std::function<void()> callback) override {
    runtime_->set_on_change(std::move(callback));
  }

 private:
  std::shared_ptr<detail::Runtime> runtime_;
};

}  // namespace

std::unique_ptr<AppSession> AppSession::create(Node (*root)()) {
  return std::make_unique<Session>(component(root));
}

}  // namespace shell
