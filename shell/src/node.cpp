/*
 * Builds the markup tree that components return. Element is a chainable builder over shared
 * NodeData: turning it into a Node shares the data, and each setter goes through edit(), which
 * copies the data first if anyone else holds it. A Node already handed out therefore keeps its
 * content while the builder goes on changing. An element holds either children or inner HTML, and
 * inner_html() and add() both check this.
 */
#include "shell/node.h"

#include "base/check.h"

namespace shell {

namespace {

void join_class(std::string& classes, std::string_view more) {
  if (more.empty()) return;
  if (!classes.empty()) classes += ' ';
  classes += more;
}

}  // namespace

Node::Node(const Element& e) : data_(e.data_) {}

Element::Element(std::string tag) : data_(std::make_shared<detail::NodeData>()) {
  data_->kind = detail::NodeData::Kind::Element;
  data_->tag = std::move(tag);
}

detail::NodeData& Element::edit() {
  // After Node n = e the count is 2, so e.cls("x") changes a fresh copy and n stays without x. The
  // copy is shallow: child nodes stay shared.
  if (data_.use_count() > 1) data_ = std::make_shared<detail::NodeData>(*data_);
  return *data_;
}

Element& Element::cls(std::string_view classes) {
  join_class(edit().classes, classes);
  return *this;
}

Element& Element::cls(std::string_view first, std::string_view second) {
  auto& d = edit();
  join_class(d.classes, first);
  join_class(d.classes, second);
  return *this;
}

Element& Element::attr(std::string_view name, std::string_view value) {
  auto& d = edit();
  // A repeated name replaces the value in place, so attributes keep the order in which they were
  // first set.
  for (auto& [n, v] : d.attrs) {
    if (n == name) {
      v = value;
      return *this;
    }
  }
  d.attrs.emplace_back(std::string(name), std::string(value));
  return *this;
}

Element& Element::flag(std::string_view name, bool on) {
  auto& d = edit();
  // Removed first, so a flag is listed once however often it is switched on.
  std::erase(d.flags, name);
  if (on) d.flags.emplace_back(name);
  return *this;
}

Element& Element::style(std::string_view property, std::string_view value) {
  // Declarations add up: setting one property twice leaves both, and CSS lets the later one win.
  auto& d = edit();
  if (!d.style.empty()) d.style += ' ';
  d.style += property;
  d.style += ": ";
  d.style += value;
  d.style += ';';
  return *this;
}

Element& Element::style(std::string_view declarations) {
  auto& d = edit();
  if (declarations.empty()) return *this;
  if (!d.style.empty()) d.style += ' ';
  d.style += declarations;
  return *this;
}

Element& Element::text(std::string_view t) { return add(shell::text(t)); }

Element& Element::inner_html(std::string html) {
  auto& d = edit();
  PRAX_CHECK(d.children.empty(), "an element with inner HTML takes no children");
  d.inner_html = std::move(html);
  return *this;
}

namespace {

void set_handler(detail::NodeData& d, EventKind kind, std::function<void(const Event&)> fn) {
  for (auto& h : d.handlers) {
    // One handler per kind: a second on_click() replaces the first instead of running after it.
    if (h.kind == kind) {
      h.fn = std::move(fn);
      return;
    }
  }
  d.handlers.push_back(detail::Handler{kind, std::move(fn)});
}

}  // namespace

Element& Element::on_click(std::function<void()> handler) {
  set_handler(edit(), EventKind::Click, [h = std::move(handler)](const Event&) { h(); });
  return *this;
}

Element& Element::on_input(std::function<void(const Event&)> handler) {
  set_handler(edit(), EventKind::Input, std::move(handler));
  return *this;
}

Element& Element::on_change(std::function<void(const Event&)> handler) {
  set_handler(edit(), EventKind::Change, std::move(handler));
  return *this;
}

Element& Element::on_escape(std::function<void()> handler) {
  set_handler(edit(), EventKind::Escape, [h = std::move(handler)](const Event&) { h(); });
  return *this;
}

Element& Element::add(Node child) {
  if (child.empty()) return *this;
  // The child holds its own reference, so adding an element to itself makes edit() copy the data
  // and no cycle can form.
  auto& d = edit();
  PRAX_CHECK(!d.inner_html, "an element with inner HTML takes no children");
  d.children.push_back(std::move(child));
  return *this;
}

Element& Element::add(const std::optional<Node>& child) {
  if (child) add(*child);
  return *this;
}

Element& Element::add(const std::vector<Node>& children) {
  for (const auto& c : children) add(c);
  return *this;
}

Element el(std::string tag) { return Element(std::move(tag)); }

Node text(std::string_view t) {
  auto d = std::make_shared<detail::NodeData>();
  d->kind = detail::NodeData::Kind::Text;
  d->text = t;
  return Node(std::move(d));
}

Node fragment(std::vector<Node> children) {
  auto d = std::make_shared<detail::NodeData>();
  d->kind = detail::NodeData::Kind::Fragment;
  for (auto& c : children)
    if (!c.empty()) d->children.push_back(std::move(c));
  return Node(std::move(d));
}

std::string escape_html(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each input character is looked at once, so an ampersand written by an escape is not escaped
  // again. Quotes are covered so that the result also fits inside attribute values.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace shell
