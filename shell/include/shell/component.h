// Components: functions of their properties that return markup, plus their hooks, context,
// error boundary, document head and one-shot scripts.
//
// A component is a plain function `Node Name(const NameProps&)` (or `Node Name()` without
// properties). Its properties are a struct with ==; a component placed again with equal
// properties is not rendered again unless a signal or memo it read was written since.
//
//   struct CounterProps {
//     std::string label;
//     Signal<int> count;  // signals and callbacks compare by identity
//     bool operator==(const CounterProps&) const = default;
//   };
//   Node Counter(const CounterProps& p) {
//     Signal<bool> open = use_signal(false);    // per instance, kept across renders
//     return button().on_click([c = p.count] { c.set(c.get() + 1); })(p.label);
//   }
//   ... component(Counter, CounterProps{.label = "Add", .count = count}) ...
//
// Instances: an occurrence of a component keeps its instance (hooks, signals) across renders of
// its parent as long as the parent places the same component function at the same ordinal
// (the n-th occurrence of that function in the parent's markup).
//
// Hooks (use_*) may only be called while a component renders, unconditionally and in the same
// order at every render; a change of order is a broken invariant and aborts.
#pragma once

#include <concepts>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "base/check.h"
#include "shell/node.h"
#include "shell/signal.h"

namespace shell {

// The error value a handler or a render hands to the nearest error boundary.
struct Error {
  std::string message;
  friend bool operator==(const Error&, const Error&) = default;
};

template <class T>
using Result = std::expected<T, Error>;

namespace detail {

template <class P>
struct PropsOf final : PropsBox {
  explicit PropsOf(P v) : value(std::move(v)) {}
  bool equals(const PropsBox& other) const override {
    auto* o = dynamic_cast<const PropsOf*>(&other);
    return o != nullptr && o->value == value;
  }
  P value;
};

struct NoProps {
  friend bool operator==(const NoProps&, const NoProps&) = default;
};

template <class P>
Node invoke_with_props(ComponentId id, const PropsBox& props) {
  return reinterpret_cast<Node (*)(const P&)>(id)(static_cast<const PropsOf<P>&>(props).value);
}
inline Node invoke_without_props(ComponentId id, const PropsBox&) {
  return reinterpret_cast<Node (*)()>(id)();
}

Node component_node(ComponentSpec spec);

// The rendering instance's next hook slot of `type`, created by `make` at its first render.
void* hook_slot(const std::type_info& type, const std::function<std::shared_ptr<void>()>& make);
// The rendering instance's props version (incremented when its properties change).
std::uint64_t props_version();
std::weak_ptr<Runtime> current_runtime();
void queue_effect(std::function<void()> effect);
void provide(std::type_index type, std::shared_ptr<void> value);
// The nearest value provided by an ancestor of the rendering instance, or nullptr.
void* lookup(std::type_index type);

}  // namespace detail

// A component occurrence with properties.
template <class P>
  requires std::equality_comparable<P>
Node component(Node (*fn)(const P&), P props) {
  return detail::component_node(detail::ComponentSpec{
      reinterpret_cast<detail::ComponentId>(fn), typeid(P).name(),
      std::make_shared<const detail::PropsOf<P>>(std::move(props)), &detail::invoke_with_props<P>});
}
// A component occurrence without properties.
inline Node component(Node (*fn)()) {
  return detail::component_node(detail::ComponentSpec{
      reinterpret_cast<detail::ComponentId>(fn), "component",
      std::make_shared<const detail::PropsOf<detail::NoProps>>(detail::NoProps{}),
      &detail::invoke_without_props});
}

// A value created by `init` at the instance's first render and kept for its life.
template <class F>
auto& use_hook(F&& init) {
  using T = std::decay_t<std::invoke_result_t<F&>>;
  void* slot = detail::hook_slot(typeid(T), [&] { return std::make_shared<T>(init()); });
  return *static_cast<T*>(slot);
}

// The instance's own signal, holding `initial` at first.
template <class T>
Signal<std::decay_t<T>> use_signal(T&& initial) {
  using V = std::decay_t<T>;
  return use_hook([&] { return Signal<V>(std::forward<T>(initial)); });
}

// The instance's own memo of `compute`. `compute` may capture properties: each render hands the
// memo the new closure, and a change of the instance's properties makes it recompute.
template <class F>
auto use_memo(F compute) -> Memo<std::decay_t<std::invoke_result_t<F&>>> {
  using T = std::decay_t<std::invoke_result_t<F&>>;
  const std::uint64_t version = detail::props_version();
  auto& memo = use_hook(
      [&] { return Memo<T>::make_owned(std::function<T()>(compute), detail::current_runtime()); });
  memo.replace_compute(std::function<T()>(std::move(compute)), version);
  return memo;
}

// Runs `effect` once, after the instance's first render has been completed.
inline void use_effect_once(std::function<void()> effect) {
  bool& started = use_hook([] { return false; });
  if (!started) {
    started = true;
    detail::queue_effect(std::move(effect));
  }
}

// Provides `value` to the rendering instance's descendants (looked up by type T).
template <class T>
void provide_context(T value) {
  detail::provide(std::type_index(typeid(T)), std::make_shared<T>(std::move(value)));
}

// The T nearest above the rendering instance; aborts when no ancestor provides one.
template <class T>
T use_context() {
  void* found = detail::lookup(std::type_index(typeid(T)));
  PRAX_CHECK(found != nullptr,
             std::string("no context of type ") + typeid(T).name() + " is provided here");
  return *static_cast<T*>(found);
}

template <class T>
std::optional<T> try_use_context() {
  void* found = detail::lookup(std::type_index(typeid(T)));
  if (found == nullptr) return std::nullopt;
  return *static_cast<T*>(found);
}

namespace detail {
template <class T>
struct ProviderProps {
  std::shared_ptr<const T> value;
  Node child;
  friend bool operator==(const ProviderProps&, const ProviderProps&) = default;
};
template <class T>
Node context_provider(const ProviderProps<T>& p) {
  provide_context<T>(*p.value);
  return p.child;
}
}  // namespace detail

// `child` with `value` provided to it (a component that only provides).
template <class T>
Node with_context(T value, Node child) {
  return component(
      &detail::context_provider<T>,
      detail::ProviderProps<T>{std::make_shared<const T>(std::move(value)), std::move(child)});
}

// Hands `error` to the error boundary nearest above the component that is rendering, or whose
// handler or effect is running. The boundary shows an error page over its content, with the
// message and a "Go back" button that dismisses it.
void throw_error(Error error);

// An error boundary around `child`. The session's root already has one.
Node error_boundary(Node child);

// Document head: a <link> (e.g. rel "icon" or "stylesheet") and a <style> element. They take
// no place in the body; the page's head holds those of the current markup, in markup order.
Node head_link(std::string rel, std::string href);
Node head_style(std::string css);

// Has the page evaluate `script` once, after the next render reaches it; the result is ignored.
// Callable from renders, handlers and effects.
void eval_script(std::string script);

// Has the page show its start after the next render: the window and every element scrolled
// away from its top go back to it. For a change of what the page is about (the next item of a
// sequence), not for updates the user is reading or typing through. Callable where
// eval_script is.
void scroll_to_top();

}  // namespace shell
