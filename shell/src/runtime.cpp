/*
 * Keeps a tree of component instances up to date and turns it into HTML. Writes mark instances
 * dirty or memos stale, and the host is told once through the on_change callback; flush() then
 * refreshes memos, renders dirty instances and runs effects until nothing is left. render() calls
 * the component, reconcile() matches the component nodes in its output to the existing child
 * instances, and body_html() walks the outcome. Page events come in through dispatch(), which
 * finds the handler by the id written into the markup. A thread-local Scope tells hooks and free
 * functions which runtime and instance they serve.
 */
#include "runtime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <nlohmann/json.hpp>

#include "base/check.h"
#include "shell/router.h"

namespace shell::detail {

namespace {

// One scope per thread, changed only through ScopeGuard, so nested work gives back what was
// current before it.
thread_local Scope current_scope;

// A render loop that does not settle after this many renders is a broken invariant (a
// component that writes what it reads while rendering).
constexpr int kMaxRendersPerFlush = 100'000;

struct BoundaryProps {
  Node child;
  friend bool operator==(const BoundaryProps&, const BoundaryProps&) = default;
};

using ErrorSignal = Signal<std::optional<Error>>;

// The page's colours and font come from CSS custom properties that an application's style sheet
// may set (--shell-error-background, --shell-error-text, --shell-error-font and the button's
// --shell-error-button-background and --shell-error-button-text); without them it is dark text
// on a light page.
Node error_page(const Error& error, ErrorSignal shown) {
  return div()
      .attr("role", "alert")
      .attr("data-shell-error", "")
      .style(
          "position: fixed; inset: 0; z-index: 1000; display: flex; flex-direction: column; "
          "align-items: center; justify-content: center; padding: 2rem; "
          "background: var(--shell-error-background, #fafafa); "
          "color: var(--shell-error-text, #111); font-family: var(--shell-error-font, inherit);")(
          h1().style("font-size: 1.5rem; font-weight: bold; margin-bottom: 1rem;")("Error"),
          pre().style("white-space: pre-wrap; max-width: 90vw; margin-bottom: 1.5rem; "
                      "font-family: inherit;")(error.message),
          button()
              .style("padding: 0.5rem 1rem; font: inherit; border: none; cursor: pointer; "
                     "background: var(--shell-error-button-background, #333); "
                     "color: var(--shell-error-button-text, #fafafa);")
              .on_click([shown] { shown.set(std::nullopt); })("Go back"));
}

// Shows the child, and while an error is held, the error page over it. The child's instances
// stay, so no state is lost behind the page.
Node boundary_component(const BoundaryProps& p) {
  // Must stay the first hook: boundary_signal() and root_error() take the boundary's first slot to
  // be this signal.
  ErrorSignal error = use_signal(std::optional<Error>{});
  std::optional<Error> shown = error.get();
  if (!shown) return p.child;
  // reconcile() matches the child's component by type, and a fragment adds no level there, so its
  // instance is kept when the page comes or goes.
  return fragment({p.child, error_page(*shown, error)});
}

const ComponentId kBoundaryId = reinterpret_cast<ComponentId>(&boundary_component);

Instance& rendering_instance(const char* what) {
  PRAX_CHECK(current_scope.rendering && current_scope.instance != nullptr, what);
  return *current_scope.instance;
}

Runtime& current(const char* what) {
  PRAX_CHECK(current_scope.runtime != nullptr, what);
  return *current_scope.runtime;
}

ErrorSignal* boundary_signal(Instance& boundary) {
  if (boundary.hooks.empty()) return nullptr;
  return static_cast<ErrorSignal*>(boundary.hooks.front().value.get());
}

}  // namespace

const Scope& scope() { return current_scope; }

ScopeGuard::ScopeGuard(Scope next) : previous_(current_scope) { current_scope = next; }
ScopeGuard::~ScopeGuard() { current_scope = previous_; }

Instance::Instance(Runtime* rt, Instance* p, ComponentSpec s)
    : runtime(rt), parent(p), depth(p ? p->depth + 1 : 0), spec(std::move(s)) {}

void Instance::mark() {
  // A destroyed instance may still be held elsewhere, so a late mark must not queue it.
  if (alive) runtime->mark_dirty(*this);
}

void MemoBase::mark() {
  // Only queued here; flush() does the refresh. The weak runtime pointer lets a memo outlive its
  // session, in which case it just stays stale.
  stale = true;
  if (auto rt = runtime.lock())
    rt->queue_memo(std::static_pointer_cast<MemoBase>(shared_from_this()));
}

std::shared_ptr<Runtime> Runtime::create(Node root) {
  std::shared_ptr<Runtime> rt(new Runtime());
  Node boundary = error_boundary(std::move(root));
  rt->root_ = std::make_shared<Instance>(rt.get(), nullptr, *boundary.data()->component);
  // Queued without setting the flag, which relies on a new instance starting out dirty:
  // take_dirty() passes over clean ones.
  rt->dirty_.push_back(rt->root_);
  return rt;
}

Runtime::~Runtime() {
  if (root_) destroy(*root_);
}

void Runtime::set_on_change(std::function<void()> callback) {
  on_change_ = std::move(callback);
  // Work queued before the callback existed was announced to nobody, so the new callback hears of
  // it at once.
  change_announced_ = false;
  if (!dirty_.empty() || !stale_memos_.empty() || !scripts_.empty()) request_flush();
}

void Runtime::request_flush() {
  // One notice covers all writes until flush() resets the mark: three signal writes in a handler
  // give one callback. During a flush none is needed, as its loop picks up new work.
  if (flushing_ || change_announced_ || !on_change_) return;
  change_announced_ = true;
  on_change_();
}

void Runtime::mark_dirty(Instance& instance) {
  if (!instance.dirty) {
    instance.dirty = true;
    dirty_.push_back(instance.weak_from_this());
  }
  request_flush();
}

void Runtime::queue_memo(std::weak_ptr<MemoBase> memo) {
  stale_memos_.push_back(std::move(memo));
  request_flush();
}

void Runtime::queue_effect(Instance& owner, std::function<void()> effect) {
  effects_.push_back(Effect{owner.weak_from_this(), std::move(effect)});
}

void Runtime::add_script(std::string script) {
  scripts_.push_back(std::move(script));
  request_flush();
}

std::string Runtime::read_location() const {
  location_.track();
  return location_.value;
}

void Runtime::set_location(std::string path, bool notify) {
  location_.value = std::move(path);
  // Without notify the readers are not woken; correct_location() uses this to change the stored
  // path quietly.
  if (notify) location_.notify();
}

void Runtime::navigate(std::string path) {
  ScopeGuard guard(Scope{this, nullptr, false});
  set_location(std::move(path), true);
}

std::string Runtime::path() const { return route_path_.empty() ? location_.value : route_path_; }

std::vector<std::string> Runtime::take_scripts() { return std::exchange(scripts_, {}); }

const Error* Runtime::root_error() const {
  // Null before the first render too, when the boundary has no hooks yet.
  if (root_->hooks.empty()) return nullptr;
  const auto* signal = static_cast<const ErrorSignal*>(root_->hooks.front().value.get());
  const auto& value = *signal->read();
  return value ? &*value : nullptr;
}

std::vector<std::shared_ptr<Instance>> Runtime::take_dirty() {
  std::vector<std::shared_ptr<Instance>> out;
  for (auto& w : std::exchange(dirty_, {})) {
    auto o = w.lock();
    auto* inst = static_cast<Instance*>(o.get());
    // Entries can be out of date: the instance may be gone, destroyed, or already rendered along
    // with its parent.
    if (inst && inst->alive && inst->dirty) out.push_back(std::static_pointer_cast<Instance>(o));
  }
  // Ancestors first: rendering one renders its dirty descendants with it.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return out;
}

void Runtime::flush() {
  // A handler may run a nested main loop (a modal dialog) in which the host asks for a render;
  // the handler may hold guards or be half-way through its writes, so that waits for its end.
  if (flushing_) return;
  if (dispatching_ > 0) {
    // Remembered so that dispatch() asks the host again once the outermost handler returns.
    flush_deferred_ = true;
    change_announced_ = false;  // the host's notice is spent on this render
    return;
  }
  flushing_ = true;
  change_announced_ = false;
  ScopeGuard guard(Scope{this, nullptr, false});
  int renders = 0;
  // Each step starts the round over after doing work, so memos come before components and effects
  // run only when neither is waiting. An effect that writes a signal leads to another round.
  for (;;) {
    if (!stale_memos_.empty()) {
      auto memos = std::exchange(stale_memos_, {});
      for (auto& w : memos)
        if (auto m = w.lock()) m->refresh();
      continue;
    }
    if (auto dirty = take_dirty(); !dirty.empty()) {
      for (auto& inst : dirty) {
        // An earlier render in this batch may have destroyed this one or rendered it with its
        // parent.
        if (!inst->alive || !inst->dirty) continue;
        PRAX_CHECK(++renders <= kMaxRendersPerFlush, "rendering does not settle");
        render(*inst);
      }
      continue;
    }
    if (!effects_.empty()) {
      auto effects = std::exchange(effects_, {});
      for (auto& e : effects) {
        auto owner = e.owner.lock();
        auto* inst = static_cast<Instance*>(owner.get());
        if (!inst || !inst->alive) continue;
        ScopeGuard effect_scope(Scope{this, inst, false});
        e.fn();
      }
      continue;
    }
    break;
  }
  flushing_ = false;
}

void Runtime::drop_handlers(Instance& instance) {
  for (auto id : instance.handler_ids) handlers_.erase(id);
  instance.handler_ids.clear();
}

void Runtime::render(Instance& instance) {
  // Cleared before the component runs, so that a write to something it reads queues it again
  // instead of being lost.
  instance.dirty = false;
  ++instance.run;
  ++render_counts_[instance.spec.id];
  // Old ids go before reconcile() gives out new ones, so an event from the markup of the previous
  // render finds no handler.
  drop_handlers(instance);
  instance.hook_cursor = 0;
  Node output;
  {
    ScopeGuard render_scope(Scope{this, &instance, true});
    ObserverScope observe(&instance);
    output = instance.spec.invoke(instance.spec.id, *instance.spec.props);
  }
  // Catches too few hooks: three slots and a cursor at 2 fail here. hook_slot() catches extra ones
  // and those of another type.
  PRAX_CHECK(!instance.rendered || instance.hook_cursor == instance.hooks.size(),
             "a component called its hooks in a different order");
  instance.rendered = true;
  reconcile(instance, std::move(output));
  for (std::size_t i = 0; i < instance.children.size(); ++i) {
    auto child = instance.children[i];
    if (child->alive && child->dirty) render(*child);
  }
}

void Runtime::reconcile(Instance& instance, Node output) {
  std::unordered_map<ComponentId, std::deque<std::shared_ptr<Instance>>> previous;
  // Children are matched by component type and order, not by key. With A1, B1, A2 before and three
  // A nodes now, A1 and A2 are kept, a third A is made and B1 is destroyed. Removing the first of
  // two equal components therefore destroys the second instance, while the first takes over its
  // props.
  for (auto& c : instance.children) previous[c->spec.id].push_back(c);
  std::vector<std::shared_ptr<Instance>> children;

  auto visit = [&](auto& self, const Node& node) -> void {
    const NodeData* d = node.data();
    if (d == nullptr) return;
    switch (d->kind) {
      case NodeData::Kind::Element:
        for (const auto& h : d->handlers) {
          // Ids count up and are not used again. They are stored in the order of this walk, which
          // walk_node() relies on to pair them with elements.
          const std::uint64_t id = next_handler_id_++;
          handlers_.emplace(id, HandlerEntry{instance.weak_from_this(), h.fn});
          instance.handler_ids.push_back(id);
        }
        if (!d->inner_html)
          for (const auto& c : d->children) self(self, c);
        break;
      case NodeData::Kind::Fragment:
        for (const auto& c : d->children) self(self, c);
        break;
      case NodeData::Kind::Component: {
        const ComponentSpec& spec = *d->component;
        auto& queue = previous[spec.id];
        if (!queue.empty()) {
          auto kept = queue.front();
          queue.pop_front();
          // Equal props leave the child alone, so a parent's render stops here unless the child is
          // dirty by itself.
          if (!kept->spec.props->equals(*spec.props)) {
            kept->spec = spec;
            ++kept->props_version;
            // Set directly instead of through mark_dirty(): render() visits the children right
            // after this, so no queue entry or notice is needed.
            kept->dirty = true;
          }
          children.push_back(std::move(kept));
        } else {
          children.push_back(std::make_shared<Instance>(this, &instance, spec));
        }
        break;
      }
      case NodeData::Kind::Text:
      case NodeData::Kind::Head:
        break;
    }
  };
  visit(visit, output);

  for (auto& [id, queue] : previous)
    for (auto& gone : queue) destroy(*gone);
  instance.children = std::move(children);
  instance.output = std::move(output);
}

void Runtime::destroy(Instance& instance) {
  // Others may still hold the instance, so this flag is what stops later marks, effects and
  // events.
  instance.alive = false;
  drop_handlers(instance);
  for (auto& c : instance.children) destroy(*c);
  instance.children.clear();
}

void Runtime::dispatch(std::string_view handler_id, std::string_view event_json) {
  // Accepts h and decimal digits to the end: h12 gives 12, while h, 12, h12x and a number too
  // large for 64 bits are ignored.
  if (handler_id.size() < 2 || handler_id.front() != 'h') return;
  std::uint64_t id = 0;
  auto digits = handler_id.substr(1);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (ec != std::errc() || end != digits.data() + digits.size()) return;
  auto found = handlers_.find(id);
  if (found == handlers_.end()) return;
  auto owner = found->second.owner.lock();
  auto* inst = static_cast<Instance*>(owner.get());
  if (!inst || !inst->alive) return;

  Event event;
  // Parsing does not throw here: bad JSON gives a discarded value, which is no object.
  auto json = nlohmann::json::parse(event_json, nullptr, false);
  if (!json.is_object()) return;  // not an event the page runtime sends
  // Strings are taken as they are and other values as JSON text, so true becomes "true"; null or a
  // missing value leaves event.value as it was.
  if (auto v = json.find("value"); v != json.end() && !v->is_null())
    event.value = v->is_string() ? v->get<std::string>() : v->dump();
  auto fn = found->second.fn;  // the handler may cause its own entry to go
  {
    ScopeGuard guard(Scope{this, inst, false});
    // A counter, since a handler can run a nested loop that dispatches again; flush() waits until
    // it is back at 0.
    ++dispatching_;
    fn(event);
    --dispatching_;
  }
  if (dispatching_ == 0 && std::exchange(flush_deferred_, false)) request_flush();
}

namespace {

constexpr std::string_view kVoidElements[] = {"area",   "base",  "br",    "col",  "embed",
                                              "hr",     "img",   "input", "link", "meta",
                                              "source", "track", "wbr"};

bool is_void(const std::string& tag) {
  return std::find(std::begin(kVoidElements), std::end(kVoidElements), tag) !=
         std::end(kVoidElements);
}

void write_attribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += escape_html(value);
  out += '"';
}

class HtmlWriter final : public Visitor {
 public:
  HtmlWriter(std::string& out, std::vector<HeadItem>* head) : out_(out), head_(head) {}
  void open(const NodeData& e, const std::uint64_t* ids) override { write_start_tag(out_, e, ids); }
  void close(const NodeData& e) override { write_end_tag(out_, e); }
  void text(const std::string& t) override { out_ += escape_html(t); }
  // Inner HTML goes out unescaped, so whoever sets it answers for its markup.
  void raw(const std::string& html) override { out_ += html; }
  void head(const HeadItem& item) override {
    if (head_) head_->push_back(item);
  }

 private:
  std::string& out_;
  std::vector<HeadItem>* head_;
};

// Repeats the walk of reconcile(): child and handler count component nodes and handlers in the
// same order, so the two must be changed together. With two handlers on the first element and one
// on the next, their ids start at positions 0 and 2.
void walk_node(const Instance& inst, const Node& node, std::size_t& child, std::size_t& handler,
               Visitor& v) {
  const NodeData* d = node.data();
  if (d == nullptr) return;
  switch (d->kind) {
    case NodeData::Kind::Element: {
      const std::uint64_t* ids = inst.handler_ids.data() + handler;
      handler += d->handlers.size();
      v.open(*d, ids);
      if (d->inner_html)
        v.raw(*d->inner_html);
      else
        for (const auto& c : d->children) walk_node(inst, c, child, handler, v);
      v.close(*d);
      break;
    }
    case NodeData::Kind::Text:
      v.text(d->text);
      break;
    case NodeData::Kind::Fragment:
      for (const auto& c : d->children) walk_node(inst, c, child, handler, v);
      break;
    case NodeData::Kind::Component:
      walk(*inst.children[child++], v);
      break;
    case NodeData::Kind::Head:
      v.head(*d->head);
      break;
  }
}

}  // namespace

void walk(const Instance& instance, Visitor& visitor) {
  std::size_t child = 0;
  std::size_t handler = 0;
  walk_node(instance, instance.output, child, handler, visitor);
}

std::string handler_attribute(EventKind kind) {
  switch (kind) {
    case EventKind::Click:
      return "data-on-click";
    case EventKind::Input:
      return "data-on-input";
    case EventKind::Change:
      return "data-on-change";
    case EventKind::Escape:
      return "data-on-escape";
  }
  return "data-on-click";
}

std::string handler_id_text(std::uint64_t id) { return "h" + std::to_string(id); }

void write_start_tag(std::string& out, const NodeData& e, const std::uint64_t* ids) {
  out += '<';
  out += e.tag;
  if (!e.classes.empty()) write_attribute(out, "class", e.classes);
  if (!e.style.empty()) write_attribute(out, "style", e.style);
  for (const auto& [name, value] : e.attrs) write_attribute(out, name, value);
  for (const auto& f : e.flags) {
    out += ' ';
    out += f;
  }
  // Expects ids to point at as many entries as the element has handlers, in the same order.
  for (std::size_t i = 0; i < e.handlers.size(); ++i)
    write_attribute(out, handler_attribute(e.handlers[i].kind), handler_id_text(ids[i]));
  out += '>';
}

void write_end_tag(std::string& out, const NodeData& e) {
  if (is_void(e.tag)) return;
  out += "</";
  out += e.tag;
  out += '>';
}

std::string Runtime::body_html(std::vector<HeadItem>* head) const {
  std::string out;
  HtmlWriter writer(out, head);
  walk(*root_, writer);
  return out;
}

// ---- hooks, context, errors, scripts, location ------------------------------------------------

void* hook_slot(const std::type_info& type, const std::function<std::shared_ptr<void>()>& make) {
  Instance& inst = rendering_instance("a hook was used outside a component's render");
  const std::type_index t(type);
  // State is found by call order: on the first render each call adds a slot, and later renders
  // step through the same slots. A different type at a position means the order changed. The
  // returned pointer stays good while the vector grows, since the slot only holds a shared pointer
  // to the value.
  if (inst.hook_cursor < inst.hooks.size()) {
    HookSlot& slot = inst.hooks[inst.hook_cursor++];
    PRAX_CHECK(slot.type == t, "a component called its hooks in a different order");
    return slot.value.get();
  }
  PRAX_CHECK(!inst.rendered, "a component called its hooks in a different order");
  inst.hooks.push_back(HookSlot{t, make()});
  ++inst.hook_cursor;
  return inst.hooks.back().value.get();
}

std::uint64_t props_version() {
  return rendering_instance("a hook was used outside a component's render").props_version;
}

std::weak_ptr<Runtime> current_runtime() {
  return current("no session is running").weak_from_this();
}

void queue_effect(std::function<void()> effect) {
  Instance& inst = rendering_instance("an effect was declared outside a component's render");
  // Waits in the queue until no memo or component is left to update, so it sees the finished
  // render.
  inst.runtime->queue_effect(inst, std::move(effect));
}

void provide(std::type_index type, std::shared_ptr<void> value) {
  Instance& inst = rendering_instance("context was provided outside a component's render");
  inst.contexts[type] = std::move(value);
}

void* lookup(std::type_index type) {
  const Instance* inst = current_scope.instance;
  PRAX_CHECK(inst != nullptr, "context was looked up outside a component");
  // Starts at the parent, so a component does not see what it provides itself, and the nearest
  // provider wins.
  for (const Instance* i = inst->parent; i != nullptr; i = i->parent) {
    auto found = i->contexts.find(type);
    if (found != i->contexts.end()) return found->second.get();
  }
  return nullptr;
}

Node component_node(ComponentSpec spec) {
  auto d = std::make_shared<NodeData>();
  d->kind = NodeData::Kind::Component;
  d->component = std::move(spec);
  return Node(std::move(d));
}

std::string read_location() { return current("no session is running").read_location(); }

void set_location(std::string path) {
  current("navigation outside a session").set_location(std::move(path), true);
}

void correct_location(std::string path) {
  current("navigation outside a session").set_location(std::move(path), false);
}

void set_route_path(std::string path) {
  current("a router outside a session").set_route_path(std::move(path));
}

int outlet_level() {
  void* found = lookup(std::type_index(typeid(OutletLevel)));
  // Level 0 stands for having no provider above.
  return found ? static_cast<OutletLevel*>(found)->level : 0;
}

}  // namespace shell::detail

namespace shell {

void throw_error(Error error) {
  const detail::Scope& s = detail::scope();
  // Starts at the current instance and goes up; a boundary that has not rendered yet has no signal
  // and is passed over for the next one. Setting the signal makes the boundary render again, so
  // the page appears with the next flush. With no boundary found, the error goes to stderr.
  for (detail::Instance* i = s.instance; i != nullptr; i = i->parent) {
    if (i->spec.id != detail::kBoundaryId) continue;
    if (auto* signal = detail::boundary_signal(*i)) {
      signal->set(std::move(error));
      return;
    }
  }
  std::fprintf(stderr, "shell: error without a boundary: %s\n", error.message.c_str());
}

Node error_boundary(Node child) {
  return component(&detail::boundary_component, detail::BoundaryProps{std::move(child)});
}

Node head_link(std::string rel, std::string href) {
  auto d = std::make_shared<detail::NodeData>();
  d->kind = detail::NodeData::Kind::Head;
  d->head = HeadItem{HeadItem::Kind::Link, std::move(rel), std::move(href), {}};
  return Node(std::move(d));
}

Node head_style(std::string css) {
  auto d = std::make_shared<detail::NodeData>();
  d->kind = detail::NodeData::Kind::Head;
  d->head = HeadItem{HeadItem::Kind::Style, {}, {}, std::move(css)};
  return Node(std::move(d));
}

void eval_script(std::string script) {
  detail::current("a script outside a session").add_script(std::move(script));
}

void scroll_to_top() {
  // Inner elements can scroll on their own, so resetting the window alone would leave them where
  // they are.
  eval_script(
      "window.scrollTo(0, 0);"
      "for (const el of document.querySelectorAll('*')) if (el.scrollTop) el.scrollTop = 0;");
}

}  // namespace shell
