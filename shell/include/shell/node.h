// Node and Element: the markup a component returns.
//
// An Element is built by chaining: classes, attributes, inline style, children (nodes, elements,
// texts), trusted inner HTML and event handlers. It converts to a Node, the immutable value that
// components return and that properties may carry (nodes compare by identity).
//
//   return div().cls("flex flex-row", "items-center")(
//       span().text(title),
//       button().cls("m-2 p-2").on_click([=] { count.set(count.get() + 1); })("Add"));
//
// Markup contract with the page runtime (the page script reads these):
//   - An element with handlers carries one attribute per event kind, whose value is the
//     handler id: data-on-click="h12", data-on-input="h13", data-on-change="h14",
//     data-on-escape="h15".
//   - An escape handler runs when Escape is pressed while the focus is inside the element or,
//     while a modal dialog (an element with aria-modal="true") is shown, when that dialog lies
//     inside the element. The page keeps the focus inside the last such dialog: it moves the
//     focus into it when it appears, Tab and Shift+Tab cycle through its controls, and the
//     focus returns to where it was once the dialog is gone.
//   - The page sends {handler id, event data} back; event data is the JSON object {} for a click
//     or an escape and {"value": "<the element's current value>"} for input and change events.
//   - A click forwarded from an `a` element is not followed by the browser (the page prevents
//     its default action): links navigate through their handler, without a reload. Clicks on
//     other elements keep their default action (a checkbox still toggles).
//   - Texts and attribute values are escaped; only inner_html() writes markup as given.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/app_session.h"

namespace shell {

// The data a page event carries.
struct Event {
  std::string value;  // input and change events: the element's value; empty for clicks
};

enum class EventKind { Click, Input, Change, Escape };

class Node;
class Element;

namespace detail {

using ComponentId = void (*)();

// Properties of one component occurrence, compared with == to skip re-rendering.
struct PropsBox {
  virtual ~PropsBox() = default;
  virtual bool equals(const PropsBox& other) const = 0;
};

struct ComponentSpec {
  ComponentId id;    // the component function
  const char* name;  // for messages
  std::shared_ptr<const PropsBox> props;
  Node (*invoke)(ComponentId id, const PropsBox& props);
};

struct Handler {
  EventKind kind;
  std::function<void(const Event&)> fn;
};

struct NodeData {
  enum class Kind { Element, Text, Fragment, Component, Head } kind = Kind::Fragment;
  std::string tag;                                         // Element
  std::string classes;                                     // Element, joined with spaces
  std::string style;                                       // Element: inline style text
  std::vector<std::pair<std::string, std::string>> attrs;  // Element, in order
  std::vector<std::string> flags;                          // Element: boolean attributes
  std::optional<std::string> inner_html;                   // Element: trusted markup
  std::vector<Handler> handlers;                           // Element
  std::string text;                                        // Text
  std::vector<Node> children;                              // Element, Fragment
  std::optional<ComponentSpec> component;                  // Component
  std::optional<HeadItem> head;                            // Head
};

}  // namespace detail

class Node {
 public:
  Node() = default;        // nothing
  Node(const Element& e);  // NOLINT: elements pass where nodes are expected
  explicit Node(std::shared_ptr<const detail::NodeData> data) : data_(std::move(data)) {}

  bool empty() const { return data_ == nullptr; }
  const detail::NodeData* data() const { return data_.get(); }

  friend bool operator==(const Node& a, const Node& b) { return a.data_ == b.data_; }

 private:
  std::shared_ptr<const detail::NodeData> data_;
};

class Element {
 public:
  explicit Element(std::string tag);

  // Appends class lists; each non-empty argument is joined to the others with one space.
  Element& cls(std::string_view classes);
  Element& cls(std::string_view first, std::string_view second);
  Element& attr(std::string_view name, std::string_view value);
  // A boolean attribute (e.g. "checked"), written only when `on`.
  Element& flag(std::string_view name, bool on);
  // Appends one declaration "property: value;" to the inline style.
  Element& style(std::string_view property, std::string_view value);
  // Appends declarations given as text, e.g. "overflow: hidden; border: none;".
  Element& style(std::string_view declarations);
  // Appends an escaped text child.
  Element& text(std::string_view text);
  // Trusted markup as the element's whole content; the element takes no children then.
  Element& inner_html(std::string html);

  Element& on_click(std::function<void()> handler);
  Element& on_input(std::function<void(const Event&)> handler);
  Element& on_change(std::function<void(const Event&)> handler);
  Element& on_escape(std::function<void()> handler);

  // Appends children: nodes, elements, texts (escaped), optional nodes and lists of nodes.
  template <class... Children>
  Element& operator()(Children&&... children) {
    (add(std::forward<Children>(children)), ...);
    return *this;
  }
  Element& add(Node child);
  Element& add(const Element& child) { return add(Node(child)); }
  Element& add(std::string_view text) { return this->text(text); }
  Element& add(const std::string& text) { return this->text(text); }
  Element& add(const char* text) { return this->text(text); }
  Element& add(const std::optional<Node>& child);
  Element& add(const std::vector<Node>& children);

 private:
  friend class Node;
  detail::NodeData& edit();  // copy-on-write once shared by a Node
  std::shared_ptr<detail::NodeData> data_;
};

Element el(std::string tag);
// The tags the components use; el() builds any other.
inline Element a() { return el("a"); }
inline Element b() { return el("b"); }
inline Element br() { return el("br"); }
inline Element button() { return el("button"); }
inline Element div() { return el("div"); }
inline Element footer() { return el("footer"); }
inline Element h1() { return el("h1"); }
inline Element h2() { return el("h2"); }
inline Element h3() { return el("h3"); }
inline Element hr() { return el("hr"); }
inline Element i() { return el("i"); }
inline Element iframe() { return el("iframe"); }
inline Element input() { return el("input"); }
inline Element label() { return el("label"); }
inline Element li() { return el("li"); }
inline Element ol() { return el("ol"); }
inline Element p() { return el("p"); }
inline Element pre() { return el("pre"); }
inline Element span() { return el("span"); }
inline Element strong() { return el("strong"); }
inline Element ul() { return el("ul"); }

// An escaped text node.
Node text(std::string_view text);
// Several nodes in place of one, without a surrounding element.
Node fragment(std::vector<Node> children);
// `node` when `condition` holds, else nothing.
inline Node when(bool condition, Node node) { return condition ? std::move(node) : Node(); }

// Escapes & < > " ' for texts and attribute values.
std::string escape_html(std::string_view text);

}  // namespace shell
