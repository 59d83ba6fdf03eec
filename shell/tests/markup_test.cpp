// Markup as written for the page: escaping, classes, attributes, styles, trusted inner HTML,
// handler attributes and the values events carry.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"
#include "shell/testing.h"

using namespace shell;

namespace {

TEST(Markup, ElementsAreWrittenAsHtml) {
  struct Case {
    const char* name;
    Node node;
    const char* html;
  };
  // In the style case the name and value pair is written as "list-style-type: disc;" and the text
  // form follows after one space. A flag set to false leaves no attribute at all, since in HTML a
  // boolean attribute is on by its mere presence.
  const Case cases[] = {
      {"text is escaped", p()("<b> & \"q\" 'a'"),
       "<p>&lt;b&gt; &amp; &quot;q&quot; &#39;a&#39;</p>"},
      {"two class lists joined with one space", div().cls("flex flex-col", "font-[X_Y]"),
       "<div class=\"flex flex-col font-[X_Y]\"></div>"},
      {"an empty class list adds nothing", div().cls("", "grow").cls(""),
       "<div class=\"grow\"></div>"},
      {"attributes in order, escaped", a().attr("href", "/x?a=1&b=\"2\"").attr("id", "k"),
       "<a href=\"/x?a=1&amp;b=&quot;2&quot;\" id=\"k\"></a>"},
      {"boolean attributes only when on",
       div()(input().attr("type", "checkbox").flag("checked", true),
             input().flag("checked", false)),
       "<div><input type=\"checkbox\" checked><input></div>"},
      {"inline style by declaration and as text",
       ul().style("list-style-type", "disc").style("overflow: hidden; border: none;"),
       "<ul style=\"list-style-type: disc; overflow: hidden; border: none;\"></ul>"},
      {"trusted inner HTML is written as given", div().inner_html("<p>a &amp; b</p>"),
       "<div><p>a &amp; b</p></div>"},
      {"fragments, conditions and optional children leave no trace",
       div()(fragment({span()("a"), text("b")}), when(false, p()("no")), std::optional<Node>{},
             std::vector<Node>{i()("c")}),
       "<div><span>a</span>b<i>c</i></div>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::Headless h(c.node);
    EXPECT_EQ(h.html(), c.html);
  }
}

TEST(Markup, AnElementSharedByANodeIsNotChangedByLaterEdits) {
  Element e = div().cls("a");
  // The node takes the element as it is now. The later cls("b") must work on separate data, so
  // `first` stays "a" while `e` becomes "a b".
  Node first = e;
  e.cls("b");
  test::Headless h(div()(first, e));
  EXPECT_EQ(h.html(), "<div><div class=\"a\"></div><div class=\"a b\"></div></div>");
}

TEST(Markup, HandlersGetIdsThatThePageSendsBackWithTheEventValue) {
  // The handlers capture these by reference, so they are declared before the renderer and outlive
  // it.
  std::string typed, changed;
  int clicks = 0;
  int escapes = 0;
  test::Headless h(div().cls("dialog").on_escape([&] { ++escapes; })(
      button().on_click([&] { ++clicks; })("go"),
      input().on_input([&](const Event& e) { typed = e.value; }).on_change([&](const Event& e) {
        changed = e.value;
      })));
  auto button_el = h.get("button");
  auto input_el = h.get("input");
  auto dialog_el = h.get(".dialog");
  ASSERT_TRUE(button_el.attr("data-on-click"));
  ASSERT_TRUE(dialog_el.attr("data-on-escape"));
  EXPECT_EQ(button_el.attr("data-on-click")->front(), 'h');
  EXPECT_NE(input_el.attr("data-on-input"), input_el.attr("data-on-change"));

  // The ids read above stay valid through these four calls, since the handlers write plain
  // variables and no signal, and so cause no new render.
  h.dispatch(*button_el.attr("data-on-click"), "{}");
  h.dispatch(*input_el.attr("data-on-input"), R"({"value":"a<b"})");
  // A JSON number reaches the handler as text: 12 becomes "12".
  h.dispatch(*input_el.attr("data-on-change"), R"({"value":12})");
  h.dispatch(*dialog_el.attr("data-on-escape"), "{}");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(typed, "a<b");
  EXPECT_EQ(changed, "12");
  EXPECT_EQ(escapes, 1);

  // Unknown ids and events that are no JSON object are ignored.
  h.dispatch("h999", "{}");
  h.dispatch("x1", "{}");
  // The id is valid here, so it is the payload alone that stops the handler.
  h.dispatch(*button_el.attr("data-on-click"), "not json");
  EXPECT_EQ(clicks, 1);
}

// At namespace scope: g++ 12 does not instantiate Signal's friend operator== for the defaulted
// comparison of a local class in optimised builds.
struct StaleClickProps {
  Signal<int> n;
  // Compared by address, so counting does not change the properties.
  int* stale;
  bool operator==(const StaleClickProps&) const = default;
};

TEST(Markup, HandlerIdsOfAReplacedRenderNoLongerFire) {
  Signal<int> n{0};
  int stale_clicks = 0;
  using Props = StaleClickProps;
  // The plus turns the lambda, which captures nothing, into a plain function pointer.
  auto counter = +[](const Props& p) -> Node {
    const int now = p.n.get();
    // `now` is fixed when this render runs, so a handler of an older render can be told by a
    // number that differs from the signal.
    return button().on_click([p, now] {
      if (now != p.n.get()) ++*p.stale;
      p.n.set(now + 1);
    })(std::to_string(now));
  };
  test::Headless h(component(counter, Props{n, &stale_clicks}));
  const std::string old_id = *h.get("button").attr("data-on-click");
  h.click("button");
  EXPECT_EQ(h.get("button").text, "1");
  // Had the old handler run, it would have set n to 0 + 1, the value it already has; only
  // stale_clicks, raised because 0 differs from 1, tells the two outcomes apart.
  h.dispatch(old_id, "{}");  // from a page that had not been patched yet
  EXPECT_EQ(n.get(), 1);
  EXPECT_EQ(stale_clicks, 0);
}

}  // namespace
