/*
 * Drives a Runtime without a browser, so that tests can read the rendered page and fire its
 * handlers. Queries flush first, then find_all() walks the instance tree into a Snapshot, which
 * builds the markup and a Dom tree side by side. A selector is parsed into Compounds and matched
 * from its last part up through the ancestors. Events go the other way: the handler id in an
 * Element's attribute is passed to the runtime's dispatch().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime.h"
#include "shell/component.h"
#include "shell/testing.h"

namespace shell::test {

namespace {

// One element of the snapshot, or the untagged root above the top-level ones. `begin` and `end`
// are offsets into Snapshot::html, which stay right while that string grows.
struct Dom {
  Dom* parent = nullptr;
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // raw text of this element's subtree (un-normalized)
  std::size_t begin = 0;
  std::size_t end = 0;
  std::vector<std::unique_ptr<Dom>> children;
};

// One pass, and the output is not scanned again: "&amp;lt;" becomes "&lt;" and is not decoded
// further. Entities outside the table stay as written.
std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      static constexpr std::pair<std::string_view, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
      bool done = false;
      for (auto [entity, c] : kEntities) {
        if (s.substr(i, entity.size()) == entity) {
          out += c;
          i += entity.size() - 1;
          done = true;
          break;
        }
      }
      if (done) continue;
    }
    out += s[i];
  }
  return out;
}

std::string strip_tags(std::string_view html) {
  std::string out;
  bool in_tag = false;
  for (char c : html) {
    if (c == '<')
      in_tag = true;
    else if (c == '>' && in_tag)
      in_tag = false;
    else if (!in_tag)
      out += c;
  }
  // Entities are decoded only after the tags are gone, so that an escaped "<" in the text cannot
  // open a tag.
  return unescape(out);
}

// Runs of whitespace become one space, written only when another character follows, so both ends
// come out trimmed: " a \n b " gives "a b".
std::string normalize(std::string_view s) {
  std::string out;
  bool space = false;
  for (char c : s) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

class Snapshot final : public detail::Visitor {
 public:
  Snapshot() : current_(&root_) {}

  void open(const detail::NodeData& e, const std::uint64_t* ids) override {
    auto node = std::make_unique<Dom>();
    node->parent = current_;
    node->tag = e.tag;
    if (!e.classes.empty()) node->attributes.emplace_back("class", e.classes);
    if (!e.style.empty()) node->attributes.emplace_back("style", e.style);
    for (const auto& a : e.attrs) node->attributes.push_back(a);
    for (const auto& f : e.flags) node->attributes.emplace_back(f, "");
    for (std::size_t i = 0; i < e.handlers.size(); ++i)
      node->attributes.emplace_back(detail::handler_attribute(e.handlers[i].kind),
                                    detail::handler_id_text(ids[i]));
    node->begin = html.size();
    detail::write_start_tag(html, e, ids);
    Dom* raw = node.get();
    current_->children.push_back(std::move(node));
    current_ = raw;
  }
  void close(const detail::NodeData& e) override {
    detail::write_end_tag(html, e);
    current_->end = html.size();
    // An element's text is added to its parent only here, when it is complete, so each ancestor
    // ends up with the text of its whole subtree.
    std::string t = current_->text;
    current_ = current_->parent;
    current_->text += t;
  }
  void text(const std::string& t) override {
    html += escape_html(t);
    current_->text += t;
  }
  // Raw HTML adds markup and text but no Dom children, so selectors cannot find the elements
  // inside it.
  void raw(const std::string& h) override {
    html += h;
    current_->text += strip_tags(h);
  }
  void head(const HeadItem&) override {}

  std::string html;
  Dom root_;

 private:
  Dom* current_;
};

struct Compound {
  std::string tag;
  std::vector<std::string> ids;
  std::vector<std::string> classes;
  std::vector<std::pair<std::string, std::optional<std::string>>> attrs;
};

// Splits at spaces into compounds, outermost first: ".box [role=alert] pre" gives class box, then
// attribute role equal to alert, then tag pre.
std::vector<Compound> parse_selector(std::string_view s) {
  std::vector<Compound> out;
  std::size_t i = 0;
  // Reads up to a stop character and leaves it unread. A backslash makes the next character
  // literal, so ".w-1\.5" names the class "w-1.5".
  auto ident = [&](std::string_view stops) {
    std::string v;
    while (i < s.size() && stops.find(s[i]) == std::string_view::npos) {
      if (s[i] == '\\' && i + 1 < s.size()) ++i;
      v += s[i++];
    }
    return v;
  };
  while (i < s.size()) {
    if (s[i] == ' ') {
      ++i;
      continue;
    }
    Compound c;
    c.tag = ident(" .#[");
    if (c.tag == "*") c.tag.clear();
    while (i < s.size() && s[i] != ' ') {
      const char kind = s[i++];
      if (kind == '.') {
        c.classes.push_back(ident(" .#["));
      } else if (kind == '#') {
        c.ids.push_back(ident(" .#["));
      } else if (kind == '[') {
        std::string name = ident("=]");
        // "[checked]" leaves this empty and asks only for presence; with a value, the attribute
        // must be equal to it.
        std::optional<std::string> value;
        if (i < s.size() && s[i] == '=') {
          ++i;
          if (i < s.size() && s[i] == '"') {
            ++i;
            value = ident("\"");
            ++i;
          } else {
            value = ident("]");
          }
        }
        ++i;  // ']'
        c.attrs.emplace_back(std::move(name), std::move(value));
      }
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::optional<std::string> attribute(const Dom& d, std::string_view name) {
  for (const auto& [n, v] : d.attributes)
    if (n == name) return v;
  return std::nullopt;
}

bool has_class_in(std::string_view classes, std::string_view name) {
  std::size_t i = 0;
  while (i < classes.size()) {
    while (i < classes.size() && (classes[i] == ' ' || classes[i] == '\n')) ++i;
    std::size_t j = i;
    while (j < classes.size() && classes[j] != ' ' && classes[j] != '\n') ++j;
    if (j > i && classes.substr(i, j - i) == name) return true;
    i = j;
  }
  return false;
}

bool matches(const Dom& d, const Compound& c) {
  if (!c.tag.empty() && d.tag != c.tag) return false;
  for (const auto& id : c.ids)
    if (attribute(d, "id") != id) return false;
  const std::string classes = attribute(d, "class").value_or("");
  for (const auto& cl : c.classes)
    if (!has_class_in(classes, cl)) return false;
  for (const auto& [name, value] : c.attrs) {
    auto v = attribute(d, name);
    if (!v || (value && *v != *value)) return false;
  }
  return true;
}

// The last compound must match the element itself; the rest are looked for upwards among the
// ancestors, gaps allowed. Taking the nearest match each time is enough, because it leaves the
// most ancestors for the compounds still to find.
bool matches(const Dom& d, const std::vector<Compound>& selector) {
  if (selector.empty() || !matches(d, selector.back())) return false;
  std::size_t k = selector.size() - 1;
  // The root has no tag and is skipped, otherwise "* p" would match a top-level p.
  for (const Dom* a = d.parent; a != nullptr && k > 0; a = a->parent)
    if (!a->tag.empty() && matches(*a, selector[k - 1])) --k;
  return k == 0;
}

// Depth-first, so matches come in document order, and a match inside another match is listed too.
// A text filter compares the whole normalized text; an empty one lets everything through.
void collect(const Dom& d, const std::vector<Compound>& selector, const std::string& text,
             const std::string& html, std::vector<Element>& out) {
  for (const auto& c : d.children) {
    if (matches(*c, selector)) {
      std::string t = normalize(c->text);
      if (text.empty() || t == text)
        out.push_back(
            Element{c->tag, c->attributes, std::move(t), html.substr(c->begin, c->end - c->begin)});
    }
    collect(*c, selector, text, html, out);
  }
}

}  // namespace

std::optional<std::string> Element::attr(std::string_view name) const {
  for (const auto& [n, v] : attributes)
    if (n == name) return v;
  return std::nullopt;
}

bool Element::has_class(std::string_view name) const { return has_class_in(classes(), name); }

Headless::Headless(Node root) : runtime_(detail::Runtime::create(std::move(root))) {}
Headless::Headless(Node (*root)()) : Headless(component(root)) {}
Headless::~Headless() = default;

// Scripts taken from the runtime are kept here, so scripts() returns those of earlier flushes as
// well.
void Headless::flush() {
  runtime_->flush();
  for (auto& s : runtime_->take_scripts()) scripts_.push_back(std::move(s));
}

std::string Headless::html() {
  flush();
  return runtime_->body_html();
}

std::vector<HeadItem> Headless::head() {
  flush();
  std::vector<HeadItem> items;
  runtime_->body_html(&items);
  return items;
}

const std::vector<std::string>& Headless::scripts() {
  flush();
  return scripts_;
}

std::string Headless::path() {
  flush();
  return runtime_->path();
}

// Covers the root boundary only: an error held by an inner boundary gives nullopt.
std::optional<std::string> Headless::error() {
  flush();
  const Error* e = runtime_->root_error();
  if (e == nullptr) return std::nullopt;
  return e->message;
}

// An Element shows the page as of this flush and does not follow later renders; its handler ids
// can go stale.
std::vector<Element> Headless::find_all(std::string_view selector, std::string_view text) {
  flush();
  Snapshot snapshot;
  detail::walk(runtime_->root(), snapshot);
  std::vector<Element> out;
  collect(snapshot.root_, parse_selector(selector), normalize(text), snapshot.html, out);
  return out;
}

std::optional<Element> Headless::find(std::string_view selector, std::string_view text) {
  auto all = find_all(selector, text);
  if (all.empty()) return std::nullopt;
  return std::move(all.front());
}

bool Headless::has(std::string_view selector, std::string_view text) {
  return !find_all(selector, text).empty();
}

std::vector<std::string> Headless::texts(std::string_view selector) {
  std::vector<std::string> out;
  for (auto& e : find_all(selector)) out.push_back(std::move(e.text));
  return out;
}

// ADD_FAILURE does not end the test, so the caller goes on with an empty Element, which fire()
// ignores.
Element Headless::get(std::string_view selector, std::string_view text) {
  if (auto found = find(selector, text)) return std::move(*found);
  ADD_FAILURE() << "no element matches `" << selector << "`"
                << (text.empty() ? std::string() : " with text \"" + std::string(text) + "\"")
                << " in:\n"
                << runtime_->body_html();
  return Element{};
}

void Headless::fire(const Element& element, const char* attribute, std::string_view event_json) {
  if (!element) return;  // get() reported it
  auto id = element.attr(attribute);
  if (!id) {
    ADD_FAILURE() << "element has no " << attribute << " handler: " << element.html;
    return;
  }
  runtime_->dispatch(*id, event_json);
}

void Headless::click(const Element& element) { fire(element, "data-on-click", "{}"); }

void Headless::input(const Element& element, std::string_view value) {
  // dump() escapes the value, so quotes in it survive: a"b is sent as {"value":"a\"b"}.
  fire(element, "data-on-input", nlohmann::json{{"value", value}}.dump());
}

void Headless::change(const Element& element, std::string_view value) {
  fire(element, "data-on-change", nlohmann::json{{"value", value}}.dump());
}

// Flushes first, so that an id whose render has since been replaced is already dropped when the
// runtime looks it up.
void Headless::dispatch(std::string_view handler_id, std::string_view event_json) {
  flush();
  runtime_->dispatch(handler_id, event_json);
}

void Headless::navigate(std::string_view path) { runtime_->navigate(std::string(path)); }

int Headless::renders_of(void (*component)()) {
  flush();
  // Absent means that the component has not rendered since the last reset.
  auto found = runtime_->render_counts().find(component);
  return found == runtime_->render_counts().end() ? 0 : found->second;
}

void Headless::reset_renders() {
  // Pending renders are done and counted before the reset, so they do not show up in the next
  // count.
  flush();
  runtime_->reset_render_counts();
}

}  // namespace shell::test
