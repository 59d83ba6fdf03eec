// The reactive rules on the headless renderer: who renders again after which write, properties
// compared to skip renders, memos, hooks per instance, effects and context.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"
#include "shell/testing.h"

using namespace shell;

namespace {

// A parent that reads `title` and hands `count` (not read by itself) to a child that reads it;
// a sibling reads nothing.
struct Store {
  Signal<std::string> title{"T"};
  Signal<int> count{0};
  Signal<int> unused{0};
};
// Component functions take no captures, so each test points this at a Store of its own and clears
// it at the end.
Store* store = nullptr;

struct ChildProps {
  Signal<int> count;
  bool operator==(const ChildProps&) const = default;
};
// The get() runs in the child's render, so it is the child and not the parent that subscribes to
// the count.
Node Child(const ChildProps& p) { return span().cls("count")(std::to_string(p.count.get())); }
Node Quiet() { return span()("quiet"); }
Node Parent() {
  return div()(h1()(store->title.get()), component(Child, ChildProps{store->count}),
               component(Quiet));
}

TEST(WhoRenders, AWriteRendersExactlyTheReadersOfTheSignal) {
  struct Case {
    const char* write;
    int parent, child, quiet;
  };
  const Case cases[] = {
      {"title", 1, 0, 0},   // the child's props (the same signal) are equal: skipped
      {"count", 0, 1, 0},   // only the child read it
      {"unused", 0, 0, 0},  // nobody read it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.write);
    Store s;
    store = &s;
    test::Headless h(Parent);
    EXPECT_TRUE(h.has("span.count", "0"));
    h.reset_renders();
    if (std::string(c.write) == "title") s.title.set("U");
    if (std::string(c.write) == "count") *s.count.write() += 1;
    if (std::string(c.write) == "unused") s.unused.set(5);
    EXPECT_EQ(h.renders(Parent), c.parent);
    EXPECT_EQ(h.renders(Child), c.child);
    EXPECT_EQ(h.renders(Quiet), c.quiet);
  }
  store = nullptr;
}

TEST(WhoRenders, TheMarkupFollowsEveryWrite) {
  Store s;
  store = &s;
  test::Headless h(Parent);
  s.title.set("<new>");
  {
    auto w = s.count.write();
    *w = 7;
  }
  EXPECT_TRUE(h.has("h1", "<new>"));
  EXPECT_TRUE(h.has("span.count", "7"));
  store = nullptr;
}

// Dependencies are those of the latest render: a signal no longer read renders nothing.
Signal<bool>* show_detail = nullptr;
Signal<int>* detail = nullptr;
Node Switching() {
  // Returning here leaves `detail` unread, so this render does not subscribe to it.
  if (!show_detail->get()) return p()("hidden");
  return p()(std::to_string(detail->get()));
}

TEST(WhoRenders, OnlyWhatTheLatestRenderReadSubscribes) {
  Signal<bool> show{true};
  Signal<int> value{1};
  show_detail = &show;
  detail = &value;
  test::Headless h(Switching);
  EXPECT_TRUE(h.has("p", "1"));
  show.set(false);
  EXPECT_TRUE(h.has("p", "hidden"));
  h.reset_renders();
  // The first render did subscribe to this signal, but notify() skips a subscription whose run
  // number is no longer the observer's.
  value.set(2);
  EXPECT_EQ(h.renders(Switching), 0);
  show.set(true);
  // The value written while hidden was not lost: the new render reads 2.
  EXPECT_TRUE(h.has("p", "2"));
}

TEST(WhoRenders, ReadsOutsideARenderSubscribeNobody) {
  Signal<int> value{1};
  int seen = 0;
  Node n = button().on_click([&] { seen = value.get(); });
  test::Headless h(n);
  h.click("button");
  EXPECT_EQ(seen, 1);
  h.reset_renders();
  value.set(3);  // the handler's read subscribed no component
  // A second render would have replaced the handler and its id, so the unchanged h1 shows that
  // there was none.
  EXPECT_EQ(h.html(), "<button data-on-click=\"h1\"></button>");
}

// One write read by a parent and by the child it re-parameterizes: the child renders once.
// A write that removes a child it also dirtied: the removed child does not render.
struct Pair {
  Signal<int> value{0};
  Signal<bool> keep{true};
};
Pair* pair = nullptr;
struct ShownProps {
  int seen_by_parent;
  bool operator==(const ShownProps&) const = default;
};
// Shows the value twice, as handed down and as read by itself; a render with old properties would
// give "0/1".
Node Shown(const ShownProps& p) {
  return span()(std::to_string(p.seen_by_parent) + "/" + std::to_string(pair->value.get()));
}
Node PairParent() {
  if (!pair->keep.get()) return p()("gone");
  return div()(component(Shown, ShownProps{pair->value.get()}));
}

TEST(WhoRenders, AChildDirtiedTwiceInOneWriteRendersOnceAndARemovedOneNotAtAll) {
  Pair s;
  pair = &s;
  test::Headless h(PairParent);
  h.reset_renders();
  // Marks both components. The parent goes first, being shallower, and hands down new properties;
  // the child's own mark and the new properties are then served by one render.
  s.value.set(1);
  EXPECT_TRUE(h.has("span", "1/1"));
  EXPECT_EQ(h.renders(Shown), 1);

  h.reset_renders();
  s.value.set(2);
  // The value write has already marked the child, but the parent renders first and removes it, so
  // its turn never comes.
  s.keep.set(false);
  EXPECT_TRUE(h.has("p", "gone"));
  EXPECT_EQ(h.renders(Shown), 0);
  s.keep.set(true);  // a new instance
  EXPECT_TRUE(h.has("span", "2/2"));
  pair = nullptr;
}

// ---- properties --------------------------------------------------------------------------

struct LabelProps {
  std::string text;
  Callback<> on_press;
  bool operator==(const LabelProps&) const = default;
};
Node Label(const LabelProps& p) {
  // The callback is copied into the handler, which can run after `p` is gone. An empty callback
  // tests false and is not called.
  return button().on_click([cb = p.on_press] {
    if (cb) cb();
  })(p.text);
}

struct Outer {
  Signal<std::string> text{"a"};
  Signal<int> tick{0};
  bool fresh_callback = false;
};
Outer* outer = nullptr;

Node LabelParent() {
  // The value is not needed: the read subscribes the parent, so that a write to `tick` renders it.
  outer->tick.get();
  // The hook keeps one callback per instance, made at the first render. It is called even when a
  // fresh callback is used, so that the order of hooks is the same in every render.
  Callback<>& stable = use_hook([] { return Callback<>([] {}); });
  Callback<> cb = outer->fresh_callback ? Callback<>([] {}) : stable;
  return component(Label, LabelProps{outer->text.get(), cb});
}

TEST(Props, EqualPropertiesSkipTheChildChangedOnesRenderIt) {
  struct Case {
    const char* name;
    bool fresh_callback;
    bool change_text;
    int label_renders;
  };
  const Case cases[] = {
      {"same text, same callback", false, false, 0},
      {"changed text", false, true, 1},
      {"a new callback each render (identity)", true, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Outer o;
    o.fresh_callback = c.fresh_callback;
    outer = &o;
    test::Headless h(LabelParent);
    h.reset_renders();
    if (c.change_text) o.text.set("b");
    // With changed text this is the second write, yet one flush serves both and the parent renders
    // once.
    o.tick.set(1);  // the parent renders again in every case
    EXPECT_EQ(h.renders(LabelParent), 1);
    EXPECT_EQ(h.renders(Label), c.label_renders);
    EXPECT_TRUE(h.has("button", c.change_text ? "b" : "a"));
  }
  outer = nullptr;
}

TEST(Props, CallbacksCompareByIdentityAndReturnValues) {
  Callback<std::string(std::string_view)> upper(
      [](std::string_view s) { return std::string(s) + "!"; });
  auto copy = upper;
  Callback<std::string(std::string_view)> other([](std::string_view s) { return std::string(s); });
  // Equality means the same callback object, shared by copies; `other` has the same type but was
  // made on its own.
  EXPECT_EQ(copy, upper);
  EXPECT_NE(other, upper);
  EXPECT_EQ(copy("x"), "x!");
  EXPECT_FALSE(Callback<bool>());
  int got = 0;
  Callback<int> set([&](int v) { got = v; });
  set(4);
  EXPECT_EQ(got, 4);
}

// ---- memos -------------------------------------------------------------------------------

struct MemoFixture {
  Signal<int> value{3};
  Signal<int> other{0};
  // A plain counter, so raising it inside the memo notifies nobody.
  int computations = 0;
};
MemoFixture* memo_fixture = nullptr;

struct ParityProps {
  Memo<bool> even;
  bool operator==(const ParityProps&) const = default;
};
Node Parity(const ParityProps& p) { return span()(p.even.get() ? "even" : "odd"); }

Node MemoOwner() {
  auto* f = memo_fixture;
  // `value` is read inside the memo, so the memo subscribes to it; the owner subscribes only to
  // `other`, read below, and hands the memo on unread.
  Memo<bool> even = use_memo([f] {
    ++f->computations;
    return f->value.get() % 2 == 0;
  });
  f->other.get();
  return div()(component(Parity, ParityProps{even}));
}

TEST(Memos, RecomputeOnTheirInputsAndRenderReadersOnlyOnChange) {
  MemoFixture f;
  memo_fixture = &f;
  test::Headless h(MemoOwner);
  EXPECT_TRUE(h.has("span", "odd"));
  EXPECT_EQ(f.computations, 1);
  h.reset_renders();

  f.value.set(5);  // still odd: recomputed (at the next render), the reader stays
  EXPECT_EQ(h.renders(Parity), 0);
  EXPECT_EQ(f.computations, 2);

  f.value.set(6);  // even: the reader renders again
  EXPECT_TRUE(h.has("span", "even"));
  EXPECT_EQ(f.computations, 3);
  EXPECT_EQ(h.renders(Parity), 1);
  EXPECT_EQ(h.renders(MemoOwner), 0);

  f.other.set(1);  // the owner renders again; the memo's inputs did not change
  EXPECT_EQ(h.renders(MemoOwner), 1);
  // The owner's render calls use_memo again, which gives back the memo it has instead of computing
  // anew.
  EXPECT_EQ(f.computations, 3);
  memo_fixture = nullptr;
}

// A memo over a property recomputes when the property changes.
struct IndexProps {
  int index;
  bool operator==(const IndexProps&) const = default;
};
Signal<std::vector<std::string>>* items = nullptr;
Node Item(const IndexProps& p) {
  // The index is captured as a plain number, so no signal read tells the memo that it changed; the
  // new property has to make it stale.
  Memo<std::string> name = use_memo([i = p.index] {
    const auto& list = *items->read();
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : "none";
  });
  return li()(name.get());
}
Signal<int>* chosen = nullptr;
Node Chooser() { return ul()(component(Item, IndexProps{chosen->get()})); }

TEST(Memos, AMemoOverPropertiesFollowsThem) {
  Signal<std::vector<std::string>> list{std::vector<std::string>{"a", "b"}};
  Signal<int> index{0};
  items = &list;
  chosen = &index;
  test::Headless h(Chooser);
  EXPECT_TRUE(h.has("li", "a"));
  index.set(1);
  EXPECT_TRUE(h.has("li", "b"));
  list.set({"x", "y"});
  EXPECT_TRUE(h.has("li", "y"));
}

// ---- hooks per instance, effects ---------------------------------------------------------

struct ToggleProps {
  std::string name;
  bool operator==(const ToggleProps&) const = default;
};
Node Toggle(const ToggleProps& p) {
  Signal<bool> on = use_signal(false);
  // The handler holds a copy of the signal, and its write still reaches the instance, since copies
  // share one value.
  return button().cls(p.name).on_click([on] { on.set(!on.get()); })(on.get() ? "on" : "off");
}
Signal<bool>* swap = nullptr;
Node Toggles() {
  if (swap->get()) return div()(component(Quiet), component(Toggle, ToggleProps{"second"}));
  return div()(component(Toggle, ToggleProps{"first"}), component(Toggle, ToggleProps{"second"}));
}

TEST(Hooks, EachInstanceHasItsOwnStateKeptAcrossRenders) {
  Signal<bool> s{false};
  swap = &s;
  test::Headless h(Toggles);
  h.click("button.second");
  EXPECT_EQ(h.get("button.first").text, "off");
  EXPECT_EQ(h.get("button.second").text, "on");
  // The parent renders again; the occurrences keep their instances (and states), although the
  // first one's properties are now those of the second.
  s.set(true);
  // Only one Toggle is left, and it takes over the first one's instance, state "off" included. The
  // second instance goes, and its "on" with it.
  EXPECT_FALSE(h.has("button.first"));
  EXPECT_EQ(h.get("button.second").text, "off");
  s.set(false);
  EXPECT_EQ(h.get("button.first").text, "off");
  EXPECT_EQ(h.get("button.second").text, "off");
}

Signal<int>* generation = nullptr;
Node Replacing() {
  if (generation->get() == 1) return component(Quiet);
  return component(Toggle, ToggleProps{"t"});
}

TEST(Hooks, AComponentReplacedAtItsPlaceStartsAfresh) {
  Signal<int> g{0};
  generation = &g;
  test::Headless h(Replacing);
  h.click("button.t");
  EXPECT_EQ(h.get("button.t").text, "on");
  g.set(1);
  EXPECT_FALSE(h.has("button"));
  // The write of 1 put a different component in this place, which ended the old instance; the
  // Toggle that returns has new state, not the "on" from before.
  g.set(2);
  EXPECT_EQ(h.get("button.t").text, "off");
}

struct EffectLog {
  int runs = 0;
  Signal<int> out{0};
};
EffectLog* effect_log = nullptr;
Node WithEffect() {
  auto* log = effect_log;
  Signal<int> n = use_signal(0);
  use_effect_once([log, n] {
    ++log->runs;
    // Runs once the first render is done; the write marks the component again, which makes the
    // flush go round once more and show 41.
    n.set(41);
    eval_script("started()");
  });
  return p()(std::to_string(n.get() + log->out.get()));
}

TEST(Hooks, ARunOnceEffectRunsAfterTheFirstRenderOnly) {
  EffectLog log;
  effect_log = &log;
  test::Headless h(WithEffect);
  EXPECT_TRUE(h.has("p", "41"));  // its write rendered again in the same flush
  log.out.set(1);
  EXPECT_TRUE(h.has("p", "42"));
  EXPECT_EQ(log.runs, 1);
  // scripts() gathers over all flushes, so a second run would show up as a second entry.
  EXPECT_EQ(h.scripts(), std::vector<std::string>{"started()"});
}

// ---- context -----------------------------------------------------------------------------

struct Theme {
  std::string name;
};
Node ThemeReader() { return span().cls("theme")(use_context<Theme>().name); }
// Knows nothing of the theme, so the lookup has to go on past it to a further ancestor.
Node Middle() { return div()(component(ThemeReader)); }
Node Inner() {
  // Nearer to the readers below than the one in Themed, which it hides for this subtree.
  provide_context(Theme{"inner"});
  return component(Middle);
}
Node Themed() {
  auto& theme = use_hook([] { return Theme{"outer"}; });
  provide_context(theme);
  // Three routes to the same reader, in document order: past Middle to this component's "outer",
  // to Inner's "inner", and to the "given" that applies to its one child only.
  return div()(component(Middle), component(Inner),
               with_context(Theme{"given"}, component(ThemeReader)));
}

TEST(Context, DescendantsFindTheNearestProviderByType) {
  test::Headless h(Themed);
  auto found = h.find_all("span.theme");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].text, "outer");
  EXPECT_EQ(found[1].text, "inner");
  EXPECT_EQ(found[2].text, "given");
}

}  // namespace
