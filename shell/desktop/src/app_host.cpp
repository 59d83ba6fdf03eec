/*
 * Connects one session to its pages by way of two threads. The server's thread only queues what
 * arrives in post(); drain() moves the queue to the main context, pump() handles it item by item,
 * and flush() renders once and broadcasts the result. Changes the session reports by itself enter
 * through schedule_flush() and end in the same pump(). The flags busy_ and dirty_ tie this
 * together: the first stops re-entry from nested main loops, the second remembers that a render is
 * owed.
 */
#include "shell/app_host.h"

#include <glib.h>
#include <unistd.h>

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "loopback_server.h"
#include "page_resources.h"
#include "shell/assets.h"
#include "shell/node.h"
#include "shell/page_protocol.h"

namespace shell {
namespace {

using detail::ConnectionId;

// The body is empty because the content arrives later in render messages. Deferred scripts run in
// document order, so the first one is ready before the runtime starts.
std::string page_html(std::string_view title) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>";
  html += escape_html(title);
  html += "</title><script defer src=\"";
  html += detail::kIdiomorphScript.served_path;
  html += "\"></script><script defer src=\"";
  html += detail::kRuntimeScript.served_path;
  html += "\"></script></head><body></body></html>\n";
  return html;
}

// Thread rules: `inbox_`, `wake_` and `launch_path_` are shared with the server's thread under
// `mutex_` (until the server has stopped); everything else belongs to the main context.
class HostImpl final : public AppHost {
 public:
  // Takes over the caller's reference to the context; the destructor releases it.
  HostImpl(std::unique_ptr<AppSession> session, GMainContext* context)
      : session_(std::move(session)), context_(context) {}

  ~HostImpl() override {
    if (server_) server_->stop();  // no post() after this
    // Both callbacks hold a plain pointer to this object, so sources still waiting in the context
    // must be destroyed before it goes.
    for (GSource* source : {wake_, flush_}) {
      if (source) {
        g_source_destroy(source);
        g_source_unref(source);
      }
    }
    g_main_context_unref(context_);
  }

  // Runs the first flush() while server_ is still null: nothing is sent, and scripts from that
  // render are kept for the first page.
  std::expected<void, std::string> start(const HostOptions& options) {
    session_->set_on_change([this] { schedule_flush(); });
    flush();  // learns the first path before any page asks for it

    detail::ServerConfig config;
    const AssetCatalog& assets = AssetCatalog::beside_executable();  // read here, once
    // The lambda keeps a reference, so the catalogue must outlive the server.
    config.find_asset = [&assets](std::string_view served) -> std::optional<std::filesystem::path> {
      const std::filesystem::path* file = assets.file(served);
      if (!file) return std::nullopt;
      return *file;
    };
    config.page_html = page_html(options.title);
    config.max_message_bytes = options.max_message_bytes;
    for (const auto* script : {&detail::kIdiomorphScript, &detail::kRuntimeScript}) {
      config.resources.push_back({std::string(script->served_path),
                                  "text/javascript; charset=utf-8", std::string(script->body)});
    }
    // Returns a copy made under the lock, since flush() may replace the path while the server asks
    // for it.
    config.launch_path = [this] {
      std::lock_guard lock(mutex_);
      return launch_path_;
    };
    detail::Callbacks callbacks;
    callbacks.on_open = [this](ConnectionId id, std::string path) {
      post({Inbound::Open, id, std::move(path)});
    };
    callbacks.on_message = [this](ConnectionId id, std::string text) {
      post({Inbound::Message, id, std::move(text)});
    };
    callbacks.on_close = [this](ConnectionId id) { post({Inbound::Close, id, {}}); };
    auto server = detail::LoopbackServer::start(std::move(config), std::move(callbacks));
    if (!server) return std::unexpected(server.error());
    server_ = std::move(*server);
    return {};
  }

  // Needs a running server; AppHost::start hands out a host only after start() succeeded.
  std::string launch_url() const override { return server_->launch_url(); }
  std::string origin() const override { return server_->origin(); }

 private:
  struct Inbound {
    enum Kind { Open, Message, Close } kind;
    ConnectionId id;
    std::string text;  // Open: the page's path; Message: the frame
  };

  // Server thread.
  void post(Inbound item) {
    // A non-null wake_ means a drain() is already due and will take this item too: three frames
    // arriving before it runs share one source.
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(item));
    if (wake_) return;
    wake_ = g_idle_source_new();
    g_source_set_callback(
        wake_,
        [](gpointer self) -> gboolean {
          static_cast<HostImpl*>(self)->drain();
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
    g_source_attach(wake_, context_);
  }

  // Main context from here on.
  void drain() {
    {
      // The inbox is emptied and wake_ cleared under one lock, so a concurrent post() either gets
      // its item moved here or creates a new source. Cleared separately, an item could be left
      // with nothing to wake the loop.
      std::lock_guard lock(mutex_);
      for (auto& item : inbox_) pending_.push_back(std::move(item));
      inbox_.clear();
      g_source_unref(wake_);
      wake_ = nullptr;
    }
    pump();
  }

  void pump() {
    if (busy_) return;  // inside a handler's nested loop: the outer pump picks these up
    while (!pending_.empty()) {
      // Taken off the queue before it is handled, because a nested loop inside the handler can run
      // drain() and append to pending_.
      Inbound item = std::move(pending_.front());
      pending_.pop_front();
      busy_ = true;
      handle(item);
      busy_ = false;
    }
    // One render covers the whole batch: ten queued events give one message to the pages.
    if (dirty_) flush();
    if (dirty_) schedule_flush();  // changed again while it rendered: once more, from the loop
  }

  void handle(const Inbound& item) {
    switch (item.kind) {
      case Inbound::Open:
        ++connections_;
        // A page that opens on the route already shown, such as a reload, does not navigate again.
        if (valid_route_path(item.text) && item.text != current_path_) {
          session_->navigate(item.text);
        }
        dirty_ = true;  // the new page needs the whole state
        break;
      case Inbound::Close:
        --connections_;
        break;
      case Inbound::Message: {
        auto message = decode_page_message(item.text);
        // A dropped frame leaves dirty_ alone, so it causes no render.
        if (!message) break;
        if (auto* event = std::get_if<PageEvent>(&*message)) {
          session_->dispatch_event(event->handler_id, event->data_json);
        } else {
          session_->navigate(std::get<PageNavigate>(*message).path);
        }
        dirty_ = true;
        break;
      }
    }
  }

  // Coalesced: one idle source at a time. While a message is handled, its end flushes instead.
  void schedule_flush() {
    // Set before the early return, so that a change made while busy is still seen at the end of
    // pump().
    dirty_ = true;
    if (busy_ || flush_) return;
    flush_ = g_idle_source_new();
    g_source_set_callback(
        flush_,
        [](gpointer self) -> gboolean {
          auto* host = static_cast<HostImpl*>(self);
          // Released before pump() runs, because pump() may schedule the next flush; with flush_
          // still set, that request would return early.
          g_source_unref(host->flush_);
          host->flush_ = nullptr;
          host->pump();
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
    g_source_attach(flush_, context_);
  }

  void flush() {
    // Cleared before rendering, so a change reported during render() sets it again. busy_ keeps
    // that change from adding a source and keeps a nested pump() out.
    dirty_ = false;
    busy_ = true;
    PageState page = session_->render();
    busy_ = false;
    if (page.path != current_path_) {
      current_path_ = page.path;
      std::lock_guard lock(mutex_);
      // The launch URL must hold a route the host would accept back, so any other path becomes
      // "/".
      launch_path_ = valid_route_path(page.path) ? page.path : "/";
    }
    // One-shot scripts wait for a page to run them.
    if (!undelivered_scripts_.empty()) {
      // Older scripts go first: a kept "a" and a new "b" are sent as "a", "b". The exchange below
      // empties the member, so that none is sent twice.
      undelivered_scripts_.insert(undelivered_scripts_.end(),
                                  std::make_move_iterator(page.scripts.begin()),
                                  std::make_move_iterator(page.scripts.end()));
      page.scripts = std::exchange(undelivered_scripts_, {});
    }
    // Only the scripts are kept. The rest of the state can be dropped, since each page that opens
    // asks for a fresh render.
    if (connections_ == 0 || !server_) {
      undelivered_scripts_ = std::move(page.scripts);
      return;
    }
    server_->broadcast(std::make_shared<const std::string>(encode_render(page)));
  }

  std::unique_ptr<AppSession> session_;
  GMainContext* context_;
  std::unique_ptr<detail::LoopbackServer> server_;

  std::mutex mutex_;
  std::deque<Inbound> inbox_;
  GSource* wake_ = nullptr;
  GSource* flush_ = nullptr;
  std::string launch_path_ = "/";

  std::deque<Inbound> pending_;
  bool busy_ = false;
  bool dirty_ = true;
  // Counts the Open and Close items handled so far, so it can lag behind the server's real
  // connections.
  int connections_ = 0;
  std::string current_path_;
  std::vector<std::string> undelivered_scripts_;
};

}  // namespace

std::expected<std::unique_ptr<AppHost>, std::string> AppHost::start(
    HostOptions options, std::unique_ptr<AppSession> session) {
  // Returns a new reference even for the global default context, which balances the unref in the
  // destructor.
  GMainContext* context = g_main_context_ref_thread_default();
  auto host = std::make_unique<HostImpl>(std::move(session), context);
  if (auto started = host->start(options); !started) return std::unexpected(started.error());
  return host;
}

}  // namespace shell
