// Runtime: the component instances of one session, their handlers, and the render loop.
//
// Thread rule: everything here runs on the main thread. The current runtime and instance are
// thread-local while a render, a handler or an effect runs (see Scope).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shell/app_session.h"
#include "shell/component.h"
#include "shell/node.h"
#include "shell/signal.h"

namespace shell::detail {

struct HookSlot {
  std::type_index type;
  std::shared_ptr<void> value;
};

class Instance final : public Observer {
 public:
  Instance(Runtime* runtime, Instance* parent, ComponentSpec spec);
  void mark() override;

  Runtime* const runtime;
  Instance* const parent;
  const int depth;
  ComponentSpec spec;
  std::uint64_t props_version = 1;  // incremented when the properties change
  std::vector<HookSlot> hooks;
  std::size_t hook_cursor = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> contexts;
  bool rendered = false;
  bool dirty = true;
  bool alive = true;
  Node output;
  // The instances of the component nodes of `output`, and the ids of its handlers, both in
  // the order of a depth-first walk of `output`.
  std::vector<std::shared_ptr<Instance>> children;
  std::vector<std::uint64_t> handler_ids;
};

// Receives the resolved markup of an instance tree, element by element.
class Visitor {
 public:
  virtual ~Visitor() = default;
  // `handler_ids` holds one id per handler of `element`, in its order.
  virtual void open(const NodeData& element, const std::uint64_t* handler_ids) = 0;
  virtual void close(const NodeData& element) = 0;
  virtual void text(const std::string& text) = 0;
  virtual void raw(const std::string& html) = 0;
  virtual void head(const HeadItem& item) = 0;
};

// Walks the markup of `instance` with its descendants' markup in place of component nodes.
void walk(const Instance& instance, Visitor& visitor);

std::string handler_attribute(EventKind kind);  // "data-on-click", ...
std::string handler_id_text(std::uint64_t id);  // "h12"

// The markup of an element's start and end tags (nothing for the end of a void element).
void write_start_tag(std::string& out, const NodeData& element, const std::uint64_t* handler_ids);
void write_end_tag(std::string& out, const NodeData& element);

class Runtime : public std::enable_shared_from_this<Runtime> {
 public:
  static std::shared_ptr<Runtime> create(Node root);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Recomputes stale memos, renders dirty instances and runs new effects until none is left.
  // Asked for while a handler runs, it does nothing and the host is told again afterwards.
  void flush();
  // The root's markup and the head items in it.
  std::string body_html(std::vector<HeadItem>* head = nullptr) const;
  std::vector<std::string> take_scripts();
  std::string path() const;
  void dispatch(std::string_view handler_id, std::string_view event_json);
  void navigate(std::string path);
  void set_on_change(std::function<void()> callback);

  const Instance& root() const { return *root_; }
  const std::unordered_map<ComponentId, int>& render_counts() const { return render_counts_; }
  void reset_render_counts() { render_counts_.clear(); }
  // The message shown by the root boundary, if any.
  const Error* root_error() const;

  // Used by instances, memos, hooks and the router.
  void mark_dirty(Instance& instance);
  void queue_memo(std::weak_ptr<MemoBase> memo);
  void queue_effect(Instance& owner, std::function<void()> effect);
  void add_script(std::string script);
  std::string read_location() const;
  void set_location(std::string path, bool notify);
  void set_route_path(std::string path) { route_path_ = std::move(path); }

 private:
  Runtime() = default;
  void render(Instance& instance);
  void reconcile(Instance& instance, Node output);
  void destroy(Instance& instance);
  void drop_handlers(Instance& instance);
  // The dirty instances that are alive, shallowest first.
  std::vector<std::shared_ptr<Instance>> take_dirty();
  void request_flush();

  struct HandlerEntry {
    std::weak_ptr<Observer> owner;
    std::function<void(const Event&)> fn;
  };
  struct Effect {
    std::weak_ptr<Observer> owner;
    std::function<void()> fn;
  };
  struct Location : Source {
    std::string value = "/";
  };

  std::shared_ptr<Instance> root_;
  std::vector<std::weak_ptr<Observer>> dirty_;
  std::vector<std::weak_ptr<MemoBase>> stale_memos_;
  std::vector<Effect> effects_;
  std::unordered_map<std::uint64_t, HandlerEntry> handlers_;
  std::uint64_t next_handler_id_ = 1;
  std::vector<std::string> scripts_;
  Location location_;
  std::string route_path_;
  std::function<void()> on_change_;
  bool flushing_ = false;
  int dispatching_ = 0;          // handlers running (nested when a handler's dialog dispatches)
  bool flush_deferred_ = false;  // a flush was asked for while a handler ran
  bool change_announced_ = false;
  std::unordered_map<ComponentId, int> render_counts_;
};

// What runs now on this thread: the runtime and the instance that renders (rendering true) or
// whose handler or effect runs.
struct Scope {
  Runtime* runtime = nullptr;
  Instance* instance = nullptr;
  bool rendering = false;
};
const Scope& scope();

class ScopeGuard {
 public:
  explicit ScopeGuard(Scope next);
  ~ScopeGuard();
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  Scope previous_;
};

}  // namespace shell::detail
