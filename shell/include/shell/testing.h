// Headless: renders a component tree without a page, for component tests (GoogleTest).
//
// Every query first renders what is dirty, so a test reads the markup as the page would show it
// after each event.
//
//   shell::test::Headless h(component(Counter, CounterProps{.label = "Add", .count = count}));
//   h.click("button", "Add");
//   EXPECT_EQ(count.get(), 1);
//   EXPECT_TRUE(h.has("span.total", "1"));
//   EXPECT_EQ(h.renders(Counter), 2);
//
// Selectors: compounds separated by spaces (descendants), each of an optional tag or "*",
// "#id", ".class" and "[attr]" / "[attr=value]" / [attr="value"]; a backslash takes the next
// character literally (".w-\[90\%\]"). Texts are compared after collapsing white space runs to
// one space and trimming; the text of inner HTML is its markup without tags.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/app_session.h"
#include "shell/node.h"

namespace shell::detail {
class Runtime;
}

namespace shell::test {

// A snapshot of one element of the rendered markup.
struct Element {
  std::string tag;  // empty when nothing was found
  // class, style, attributes, boolean attributes (value "") and handler attributes.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // normalized
  std::string html;  // outer markup

  std::optional<std::string> attr(std::string_view name) const;
  bool has_attr(std::string_view name) const { return attr(name).has_value(); }
  std::string classes() const { return attr("class").value_or(""); }
  bool has_class(std::string_view name) const;
  explicit operator bool() const { return !tag.empty(); }
};

class Headless {
 public:
  explicit Headless(Node root);
  explicit Headless(Node (*root)());
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // Renders what is dirty.
  void flush();
  std::string html();
  std::vector<HeadItem> head();
  // Every script handed to the page so far, in order.
  const std::vector<std::string>& scripts();
  std::string path();
  // The message on the root boundary's error page, if one is shown.
  std::optional<std::string> error();

  // Elements matching `selector` and, when `text` is not empty, whose text equals it.
  std::vector<Element> find_all(std::string_view selector, std::string_view text = {});
  std::optional<Element> find(std::string_view selector, std::string_view text = {});
  bool has(std::string_view selector, std::string_view text = {});
  // The texts of all matches, in document order.
  std::vector<std::string> texts(std::string_view selector);
  // The first match; a failure of the running test (with the markup) when there is none.
  Element get(std::string_view selector, std::string_view text = {});

  // Fire the element's handler (a test failure when it has none).
  void click(const Element& element);
  void input(const Element& element, std::string_view value);
  void change(const Element& element, std::string_view value);
  void click(std::string_view selector, std::string_view text = {}) { click(get(selector, text)); }
  void input(std::string_view selector, std::string_view value) { input(get(selector), value); }
  void change(std::string_view selector, std::string_view value) { change(get(selector), value); }
  // A raw page event, as the page would send it.
  void dispatch(std::string_view handler_id, std::string_view event_json);
  // The address changed (as AppSession::navigate).
  void navigate(std::string_view path);

  // Renders of instances of `component` since construction or reset_renders().
  template <class P>
  int renders(Node (*component)(const P&)) {
    return renders_of(reinterpret_cast<void (*)()>(component));
  }
  int renders(Node (*component)()) { return renders_of(reinterpret_cast<void (*)()>(component)); }
  void reset_renders();

 private:
  int renders_of(void (*component)());
  void fire(const Element& element, const char* attribute, std::string_view event_json);
  std::shared_ptr<detail::Runtime> runtime_;
  std::vector<std::string> scripts_;
};

}  // namespace shell::test
